/*
 * Turns a label into right-to-left display form by trying sources in order: the fixer named by a
 * path, then the candidates found for the two name lists, then plain reversal. Both fixer routes
 * go through one helper that turns an exception into an empty optional, so one failing fixer hands
 * over to the next source. No state is kept apart from the constant name lists, which are built on
 * first use.
 */
#include "src/coding/actions/dropdowns/RightToLeftLabel.h"

#include <algorithm>
#include <exception>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TextFixers.h"
#include "platform/text/Utf8.h"

namespace brenloch {
namespace {

// The fixer's result; nothing, with a warning naming the fixer, when it throws.
std::optional<std::string> CallRtlFixer(const engine::TextFixers::Fixer& fixer, const std::string& typeName,
                                        const std::string& methodName, const std::string& label) {
    try {
        return fixer(label);
    } catch (const std::exception& failure) {
        engine::Debug::LogWarning("the right-to-left fixer " + typeName + "." + methodName +
                                  " failed: " + failure.what());
        return std::nullopt;
    }
}

}  // namespace

const std::vector<std::string>& RightToLeftLabel::FixerTypeNames() {
    static const std::vector<std::string> names{"RtlFixer", "RightToLeftFixer", "ArabicSupport",
                                                "HebrewSupport", "BidiText"};
    return names;
}

const std::vector<std::string>& RightToLeftLabel::FixerMethodNames() {
    static const std::vector<std::string> names{"Fix", "FixText", "FixRtl", "Convert", "Shape", "Reverse"};
    return names;
}

std::string RightToLeftLabel::Fix(const std::string& label, const std::string& methodPath) {
    if (label.empty())
        return label;
    // Only an empty optional falls through to the search below; an empty string from the fixer
    // counts as a result and is returned.
    if (!methodPath.empty())
        if (std::optional<std::string> fixed = InvokeByPath(methodPath, label))
            return *fixed;
    for (const engine::TextFixers::Candidate& candidate :
         engine::TextFixers::Search(FixerTypeNames(), FixerMethodNames()))
        if (std::optional<std::string> fixed =
                CallRtlFixer(*candidate.fixer, candidate.typeName, candidate.methodName, label))
            return *fixed;
    engine::Debug::LogWarning(kFallbackWarning);
    return Reversed(label);
}

std::optional<std::string> RightToLeftLabel::InvokeByPath(const std::string& methodPath,
                                                          const std::string& label) {
    // Everything behind the first stop belongs to the method name: "A.B.Fix" looks up type "A" and
    // method "B.Fix". A path with no stop, or with one in front, gives nothing.
    const std::size_t stop = methodPath.find('.');
    if (stop == std::string::npos || stop == 0)
        return std::nullopt;
    const std::string typeName = methodPath.substr(0, stop);
    const std::string methodName = methodPath.substr(stop + 1);
    const engine::TextFixers::Fixer* fixer = engine::TextFixers::Find(typeName, methodName);
    if (fixer == nullptr)
        return std::nullopt;
    return CallRtlFixer(*fixer, typeName, methodName, label);
}

std::string RightToLeftLabel::Reversed(const std::string& label) {
    // Reversing the bytes would tear multi-byte UTF-8 characters apart, so the swap is done on
    // decoded code points.
    std::u32string codePoints = engine::Utf8::Decode(label);
    std::reverse(codePoints.begin(), codePoints.end());
    return engine::Utf8::Encode(codePoints);
}

}  // namespace brenloch
