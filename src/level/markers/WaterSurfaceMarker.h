#pragma once

#include "platform/core/object/MonoBehaviour.h"

namespace brenloch {

// Marks a water collider: what touches it finds the marker and reads the water's surface height.
class WaterSurfaceMarker : public engine::MonoBehaviour {
public:
    // The world height of the marker's object, taken as the water surface.
    float surfaceHeight() const;
};

}  // namespace brenloch
