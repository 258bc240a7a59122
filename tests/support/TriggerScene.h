#pragma once

#include <string>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"

namespace brenloch::test {

// A new object with a trigger box of `size` centred at `position`, for level triggers under test.
engine::Ref<engine::GameObject> MakeTriggerBox(const std::string& name, const engine::Vector3& position,
                                               const engine::Vector3& size = {2.0f, 2.0f, 2.0f});

// A tagged object with a kinematic body and a 0.5 m box collider at `position`: it raises trigger
// messages where it is put, and moving it far away makes it leave.
engine::Ref<engine::GameObject> MakeTriggerVisitor(const std::string& name, const std::string& tag,
                                                   const engine::Vector3& position);

// Far from every test trigger.
inline constexpr engine::Vector3 kFarAway{100.0f, 100.0f, 100.0f};

}  // namespace brenloch::test
