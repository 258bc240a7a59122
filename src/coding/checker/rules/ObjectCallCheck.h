#pragma once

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

    // `entryMembers`: the members that the object's entry lists, or none when it has no entry.
    static std::optional<Problem> Find(const std::vector<std::string>& knownObjects, std::string_view object,
                                       const std::optional<std::vector<std::string_view>>& entryMembers,
                                       std::string_view member);
    static bool SameName(std::string_view a, std::string_view b);
};

}  // namespace brenloch
