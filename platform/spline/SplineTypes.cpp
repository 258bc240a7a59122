// Gives the spline components the names scenes use for them, when the platform library is loaded.
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"

namespace engine {
namespace {

const bool splineTypesRegistered = [] {
    RegisterType<Spline>("Spline");
    RegisterType<SplineFollower>("SplineFollower");
    return true;
}();

}  // namespace
}  // namespace engine
