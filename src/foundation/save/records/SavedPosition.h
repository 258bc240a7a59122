#pragma once

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// A position kept in a save: three floats.
struct SavedPosition {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const SavedPosition&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("x", self.x);
        visit("y", self.y);
        visit("z", self.z);
    }
};

}  // namespace brenloch
