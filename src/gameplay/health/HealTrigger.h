#pragma once

#include <string>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
}

namespace brenloch {

// Heals a tagged object that walks in: the first health on it or its active children gets the amount.
// It can remove itself after a heal or stop after its first one; Disable and Enable switch it off and on.
class HealTrigger : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(HealTrigger);

    void OnTriggerEnter(engine::Collider& other) override;

    void Disable() { used_ = true; }
    void Enable() { used_ = false; }
    bool isUsed() const { return used_; }

    std::vector<std::string> tags;
    int amount = 0;
    bool destroyAfterUse = false;
    bool once = false;
    // Played at the trigger's position after a heal; empty for none.
    std::string sound;

private:
    bool used_ = false;
};

}  // namespace brenloch
