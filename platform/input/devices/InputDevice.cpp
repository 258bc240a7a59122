/*
 * Splits a control path at its first slash into views of the caller's text, which must outlive
 * them.
 */
#include "platform/input/devices/InputDevice.h"

namespace engine {

std::pair<std::string_view, std::string_view> InputDevice::SplitFirst(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        return {path, {}};
    }
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace engine
