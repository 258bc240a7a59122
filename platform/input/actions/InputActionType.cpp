/*
 * Turns an authored name into an InputActionType through a table listed in the order of the
 * enumerators.
 */
#include "platform/input/actions/InputActionType.h"

#include "platform/input/EnumNames.h"

namespace engine {

std::optional<InputActionType> InputActionTypeFromName(std::string_view name) {
    static constexpr std::array<std::string_view, 3> names = {"Value", "Button", "PassThrough"};
    return detail::FromName<InputActionType>(names, name);
}

}  // namespace engine
