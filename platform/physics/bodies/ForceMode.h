#pragma once

namespace engine {

// How Rigidbody::AddForce reads its vector: a force (N) or an acceleration (m/s²) acting over one fixed
// step, or an impulse (N·s) or a velocity change (m/s) applied at once.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace engine
