#pragma once

#include <string>
#include <vector>

#include "platform/input/devices/ControlPath.h"

namespace engine {

enum class CompositeType { None, Axis1D, Vector2D };

// How a 2D vector composite builds its vector: parts as buttons, normalized (the default) or not, or the
// parts' values as they are.
enum class Vector2CompositeMode { DigitalNormalized, Digital, Analog };

// One binding of an action: a device control, or a composite that builds one value from named parts
// ("negative"/"positive" for a 1D axis, "up"/"down"/"left"/"right" for a 2D vector). A part name may
// appear more than once; the most actuated of its controls counts. The value is multiplied by scale.
struct InputBinding {
    struct Part {
        std::string name;
        ControlPath path;
    };

    CompositeType composite = CompositeType::None;
    ControlPath path;
    std::vector<Part> parts;
    Vector2CompositeMode mode = Vector2CompositeMode::DigitalNormalized;
    float scale = 1.0f;

    static InputBinding Control(ControlPath path);
    static InputBinding Composite(CompositeType composite, std::vector<Part> parts);

    ControlValue Read() const;

private:
    float ReadPart(std::string_view name) const;
    ControlValue ReadComposite() const;
};

}  // namespace engine
