#pragma once

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// A payload without members: its body is an empty JSON object.
struct EmptyPayload {
    template <class Self, class Visit>
    static void Members(Self&, Visit&&) {}
};

}  // namespace brenloch
