/*
 * Hands a stored address to the platform to open, unless it is blank.
 */
#include "src/ui/profile/LinkEntry.h"

#include <algorithm>
#include <cctype>

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"

namespace brenloch {

void LinkEntry::Open() const {
    // all_of is true for an empty range, so an empty address counts as blank. The unsigned char
    // parameter keeps std::isspace defined for non-ASCII bytes.
    const bool blank = std::all_of(linkAddress.begin(), linkAddress.end(),
                                   [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) {
        engine::Debug::LogError(kNoAddressText);
        return;
    }
    engine::Application::OpenURL(linkAddress);
}

}  // namespace brenloch
