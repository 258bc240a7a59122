#pragma once

#include <string>

#include "platform/net/WebRequest.h"

namespace brenloch {

// What a finished account request left: the transfer's result, the HTTP status and the body.
struct AccountReply {
    engine::WebRequest::Result result = engine::WebRequest::Result::ConnectionError;
    long status = 0;
    std::string text;
};

}  // namespace brenloch
