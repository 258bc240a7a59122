#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenloch {

// What both checkers ask of an object call (`robot.say hi`): the object must be known, have an entry,
// and its entry must list the member. Names compare case-insensitively.
class ObjectCallCheck {
public:
    enum class Problem { UnknownObject, NoEntry, NotMember };

    // `entryMembers`: the members that the object's entry lists (texts or views of them), or null when
    // it has no entry.
    template <class Names>
    static std::optional<Problem> Find(const std::vector<std::string>& knownObjects, std::string_view object,
                                       const Names* entryMembers, std::string_view member) {
        if (!Lists(knownObjects, object)) {
            return Problem::UnknownObject;
        }
        if (entryMembers == nullptr) {
            return Problem::NoEntry;
        }
        if (!Lists(*entryMembers, member)) {
            return Problem::NotMember;
        }
        return std::nullopt;
    }
    static bool SameName(std::string_view a, std::string_view b);

private:
    template <class Names>
    static bool Lists(const Names& names, std::string_view name) {
        return std::any_of(names.begin(), names.end(),
                           [&](std::string_view listed) { return SameName(listed, name); });
    }
};

}  // namespace brenloch
