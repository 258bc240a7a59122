#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenloch {

// Passes a label through a right-to-left text fixer found by name at run time among the registered
// text fixers (engine::TextFixers; nothing else can be reached). The last resort is the label with its
// code points in reverse order.
class RightToLeftLabel {
public:
    // The fixer types and, within each, the fixer methods tried in this order.
    static const std::vector<std::string>& FixerTypeNames();
    static const std::vector<std::string>& FixerMethodNames();
    static constexpr std::string_view kFallbackWarning =
        "no right-to-left text fixer is registered; the label is shown reversed";

    // The label fixed: by the fixer `methodPath` names ("Type.Method") when it gives a text, else by
    // the first of the listed fixers that gives one, else reversed with a warning. An empty label is
    // returned as it is.
    static std::string Fix(const std::string& label, const std::string& methodPath);
    // What the fixer named by "Type.Method" (split at the first full stop) makes of the label; nothing
    // for a path without a type or method, an unknown fixer, or a fixer that fails.
    static std::optional<std::string> InvokeByPath(const std::string& methodPath, const std::string& label);
    // The label's code points in reverse order.
    static std::string Reversed(const std::string& label);
};

}  // namespace brenloch
