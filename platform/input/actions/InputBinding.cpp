/*
 * Works out the value of one action binding from the current state of its controls. Read takes
 * either the single control path or the composite, whose parts ReadPart reduces to one number per
 * name and ReadComposite combines by subtracting opposites; scale is applied last.
 */
#include "platform/input/actions/InputBinding.h"

#include <cmath>

namespace engine {

namespace {

// A composite part counts as pressed from the default button press point on.
constexpr float partPressPoint = 0.5f;

}  // namespace

InputBinding InputBinding::Control(ControlPath path) {
    InputBinding binding;
    binding.path = std::move(path);
    return binding;
}

InputBinding InputBinding::Composite(CompositeType composite, std::vector<Part> parts) {
    InputBinding binding;
    binding.composite = composite;
    binding.parts = std::move(parts);
    return binding;
}

ControlValue InputBinding::Read() const {
    ControlValue value = composite == CompositeType::None ? path.Read() : ReadComposite();
    value.value *= scale;
    return value;
}

float InputBinding::ReadPart(std::string_view name) const {
    float strongest = 0.0f;
    for (const auto& part : parts) {
        if (part.name == name) {
            const float value = part.path.Read().value.x;
            // Compares by size but keeps the sign: -0.8 beats 0.5, and on a tie the earlier part
            // stays.
            strongest = std::fabs(value) > std::fabs(strongest) ? value : strongest;
        }
    }
    if (composite == CompositeType::Vector2D && mode == Vector2CompositeMode::Analog) {
        return strongest;
    }
    return std::fabs(strongest) >= partPressPoint ? 1.0f : 0.0f;
}

ControlValue InputBinding::ReadComposite() const {
    if (composite == CompositeType::Axis1D) {
        return {{ReadPart("positive") - ReadPart("negative"), 0.0f}, false};
    }
    const Vector2 vector{ReadPart("right") - ReadPart("left"), ReadPart("up") - ReadPart("down")};
    // Right and up both held give (1, 1), normalized to about (0.71, 0.71), so a diagonal is no
    // longer than a straight push.
    return {mode == Vector2CompositeMode::DigitalNormalized ? vector.normalized() : vector, true};
}

}  // namespace engine
