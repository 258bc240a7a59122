#pragma once

#include <string>

#include "src/foundation/loading/progress/ProgressSink.h"

namespace brenloch {

// Passes a load's progress on as one slice of a larger bar: progress 0..1 becomes offset..offset+scale,
// and every record carries this range's label as its message. Phase and byte counts pass unchanged.
class ProgressRange : public ProgressSink {
public:
    static constexpr const char* kInnerArgument = "inner";

    // Throws std::invalid_argument naming the parameter when inner is null. inner must outlive the range.
    ProgressRange(ProgressSink* inner, float offset, float scale, std::string label);

    void Report(const LoadProgress& progress) override;

private:
    ProgressSink* inner_;
    float offset_;
    float scale_;
    std::string label_;
};

}  // namespace brenloch
