/*
 * Names six listener event types that differ only in the arguments they carry, from a shared
 * selection to a 2D raycast hit.
 */
#pragma once

#include <memory>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/physics/queries/RaycastHit2D.h"

namespace brenloch {

// Declaring the class is enough while it is only named inside a shared_ptr; code that reads the
// selection needs the full definition.
class SelectionInfo;

// The scene-wired events of the touch camera and the picking controller, one payload each.
using SelectionEvent = engine::ListenerEvent<std::shared_ptr<const SelectionInfo>>;
using PositionEvent = engine::ListenerEvent<engine::Vector3>;
using PositionComponentEvent = engine::ListenerEvent<engine::Vector3, engine::Ref<engine::Transform>>;
using ComponentEvent = engine::ListenerEvent<engine::Ref<engine::Transform>>;
using HitEvent = engine::ListenerEvent<engine::RaycastHit>;
using Hit2DEvent = engine::ListenerEvent<engine::RaycastHit2D>;

}  // namespace brenloch
