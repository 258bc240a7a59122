#pragma once

namespace brenloch {

// Gives the camera components the names scenes and prefabs use for them.
void RegisterCameraTypes();

}  // namespace brenloch
