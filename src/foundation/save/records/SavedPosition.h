#pragma once

#include <array>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// A position kept in a save: three floats.
struct SavedPosition {
    // The members' names in the stored record, x, y and z in that order.
    static constexpr std::array<const char*, 3> kMemberNames{"x", "y", "z"};

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const SavedPosition&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit(kMemberNames[0], self.x);
        visit(kMemberNames[1], self.y);
        visit(kMemberNames[2], self.z);
    }
};

}  // namespace brenloch
