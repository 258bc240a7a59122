#pragma once

#include <string>

namespace brenloch {

// A count of one resource; an empty id means no resource.
struct ResourceAmount {
    std::string id;
    int count = 0;

    bool operator==(const ResourceAmount&) const = default;
};

}  // namespace brenloch
