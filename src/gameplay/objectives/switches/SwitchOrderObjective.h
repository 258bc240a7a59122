#pragma once

#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"

namespace brenloch {

class PressureSwitch;

// Completes when its switches are pressed in their array order. A wrong press starts the order over at
// once and releases every switch a second later (real time); once finished, presses are ignored.
class SwitchOrderObjective : public Objective {
public:
    ENGINE_REFLECTED(SwitchOrderObjective);

    static constexpr float kResetDelaySeconds = 1.0f;

    void Start() override;
    void Finish(bool notify) override;

    int expectedIndex() const { return expected_; }

    std::vector<engine::Ref<PressureSwitch>> switches;

private:
    void OnPressed(std::size_t index);
    void ReleaseAll();

    std::size_t expected_ = 0;
    bool finished_ = false;
};

}  // namespace brenloch
