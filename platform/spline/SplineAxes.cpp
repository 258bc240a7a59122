/*
 * Registers the three axis switches by name, so that reflection can reach each one separately.
 */
#include "platform/spline/SplineAxes.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void SplineAxes::Reflect(TypeBuilder<SplineAxes>& type) {
    type.Field("x", &SplineAxes::x).Field("y", &SplineAxes::y).Field("z", &SplineAxes::z);
}
ENGINE_REFLECTION(SplineAxes);

}  // namespace engine
