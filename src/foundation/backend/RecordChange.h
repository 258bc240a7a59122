/*
 * Holds five JSON values and hands them to a visitor, each under a fixed name.
 */
#pragma once

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// A record changed by the backend.
struct RecordChange {
    Json first{};
    Json second{};
    Json third{};
    Json fourth{};
    Json fifth{};

    bool operator==(const RecordChange&) const = default;

    // Self is deduced, so the same list serves constant records for reading and mutable ones for
    // filling.
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("first", self.first);
        visit("second", self.second);
        visit("third", self.third);
        visit("fourth", self.fourth);
        visit("fifth", self.fifth);
    }
};

}  // namespace brenloch
