#include "src/coding/checker/rules/ObjectCallCheck.h"

#include <algorithm>

#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

template <typename Names>
bool Lists(const Names& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view listed) { return ObjectCallCheck::SameName(listed, name); });
}

}  // namespace

std::optional<ObjectCallCheck::Problem> ObjectCallCheck::Find(
    const std::vector<std::string>& knownObjects, std::string_view object,
    const std::optional<std::vector<std::string_view>>& entryMembers, std::string_view member) {
    if (!Lists(knownObjects, object)) {
        return Problem::UnknownObject;
    }
    if (!entryMembers) {
        return Problem::NoEntry;
    }
    if (!Lists(*entryMembers, member)) {
        return Problem::NotMember;
    }
    return std::nullopt;
}

bool ObjectCallCheck::SameName(std::string_view a, std::string_view b) {
    return TextRules::EqualsIgnoringCase(a, b);
}

}  // namespace brenloch
