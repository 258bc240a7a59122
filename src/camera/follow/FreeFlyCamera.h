#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// A developer fly-through camera on the older input manager. Every frame the mouse axes turn it (yaw
// about the world up, pitch about the world left, the pitch held within -90..90 degrees), the
// forward-back and strafe axes move it along its view and its right, faster while Shift is held and
// slower while Ctrl is (Shift wins when both are), and Q and E, held, move it along its up and down at
// the climb speed (together they cancel). Times are scaled frame times.
class FreeFlyCamera : public engine::MonoBehaviour {
public:
    // The axes of the input manager's axes file it reads.
    static constexpr const char* kLookHorizontalAxis = "Mouse X";
    static constexpr const char* kLookVerticalAxis = "Mouse Y";
    static constexpr const char* kForwardAxis = "Vertical";
    static constexpr const char* kStrafeAxis = "Horizontal";

    void Update() override;

    ENGINE_REFLECTED(FreeFlyCamera);

    // Degrees per axis unit per second.
    float lookSensitivity = 90.0f;
    float climbSpeed = 4.0f;
    float moveSpeed = 10.0f;
    float slowFactor = 0.25f;
    float fastFactor = 3.0f;

private:
    void Look(float deltaTime);
    void Move(float deltaTime);
    void Climb(float deltaTime);
    float SpeedFactor() const;

    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
};

}  // namespace brenloch
