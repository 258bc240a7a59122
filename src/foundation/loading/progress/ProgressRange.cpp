/*
 * Maps one load's progress into its slice of a larger bar and forwards it.
 */
#include "src/foundation/loading/progress/ProgressRange.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "src/foundation/loading/services/ArgumentNullError.h"

namespace brenloch {

ProgressRange::ProgressRange(ProgressSink* inner, float offset, float scale, std::string label)
    : inner_(ThrowIfNull(inner, kInnerArgument)), offset_(offset), scale_(scale), label_(std::move(label)) {}

void ProgressRange::Report(const LoadProgress& progress) {
    // Clamping comes first, so the result cannot leave the slice: with offset 0.25 and scale 0.5,
    // an input of 0.5 gives 0.5 and 1.4 gives 0.75.
    const float scaled = std::clamp(progress.progress(), 0.0f, 1.0f) * scale_ + offset_;
    inner_->Report(
        LoadProgress(progress.phase(), scaled, progress.downloadedBytes(), progress.totalBytes(), label_));
}

}  // namespace brenloch
