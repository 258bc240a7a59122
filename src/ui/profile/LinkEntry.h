#pragma once

#include <string>
#include <string_view>

namespace brenloch {

// A web address that can be opened (a serialised record of a scene, not a component).
struct LinkEntry {
    static constexpr std::string_view kNoAddressText = "The link has no address to open.";

    // An address that is empty or only white space is logged as an error and nothing opens.
    void Open() const;

    std::string linkAddress;
};

}  // namespace brenloch
