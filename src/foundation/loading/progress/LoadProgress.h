#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "src/foundation/loading/progress/LoadPhase.h"

namespace brenloch {

// How far one load has come: its phase, progress 0..1 over the whole operation, the byte counts while
// downloading (else 0) and an explicit status text (none: the phase's own text is shown).
class LoadProgress {
public:
    LoadProgress() = default;
    LoadProgress(LoadPhase phase, float progress, std::int64_t downloadedBytes, std::int64_t totalBytes,
                 std::optional<std::string> message)
        : phase_(phase),
          progress_(progress),
          downloadedBytes_(downloadedBytes),
          totalBytes_(totalBytes),
          message_(std::move(message)) {}

    LoadPhase phase() const { return phase_; }
    float progress() const { return progress_; }
    std::int64_t downloadedBytes() const { return downloadedBytes_; }
    std::int64_t totalBytes() const { return totalBytes_; }
    const std::optional<std::string>& message() const { return message_; }

    bool operator==(const LoadProgress&) const = default;

private:
    LoadPhase phase_ = LoadPhase::Preparing;
    float progress_ = 0.0f;
    std::int64_t downloadedBytes_ = 0;
    std::int64_t totalBytes_ = 0;
    std::optional<std::string> message_;
};

}  // namespace brenloch
