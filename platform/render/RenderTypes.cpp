// Gives the render components the names scenes use for them, when the platform library is loaded.
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

const bool registered = [] {
    RegisterType<Camera>("Camera");
    return true;
}();

}  // namespace
}  // namespace engine
