/*
 * Shapes the first-step reply, whose ticket goes into the UploadEnvelope of the second step.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// The backend's reply to the first step of every upload.
struct SyncReply {
    std::optional<std::string> ticket{};
    std::int32_t firstNumber = 0;
    std::int32_t secondNumber = 0;
    // Text that is itself JSON: ResourceSynchronisation::TrySend parses it a second time as a list
    // of ServerChange, and skips none or empty text.
    std::optional<std::string> changes{};

    bool operator==(const SyncReply&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("ticket", self.ticket);
        visit("firstNumber", self.firstNumber);
        visit("secondNumber", self.secondNumber);
        visit("changes", self.changes);
    }
};

}  // namespace brenloch
