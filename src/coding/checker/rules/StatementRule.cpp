/*
 * Words a verdict by the first message listed for its issue, or the fallback, filled with the
 * verdict's detail.
 */
#include "src/coding/checker/rules/StatementRule.h"

#include <algorithm>

namespace brenloch {

std::string StatementRule::MessageFor(const FormVerdict& verdict) const {
    auto own = std::find_if(messages.begin(), messages.end(),
                            [&](const auto& entry) { return entry.first == verdict.issue; });
    return (own == messages.end() ? fallback : own->second).For(verdict.detail);
}

}  // namespace brenloch
