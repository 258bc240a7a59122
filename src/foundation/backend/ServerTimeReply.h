/*
 * Shapes the clock reply that WebBackend::GetServerTime fetches, pairing each field with its JSON
 * name.
 */
#pragma once

#include <cstdint>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// The backend's clock; only the time is read.
struct ServerTimeReply {
    Json first{};
    Json second{};
    // Starts at 0, the same number GetServerTime returns when the request fails.
    std::int32_t time = 0;
    Json fourth{};

    bool operator==(const ServerTimeReply&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("first", self.first);
        visit("second", self.second);
        visit("time", self.time);
        visit("fourth", self.fourth);
    }
};

}  // namespace brenloch
