#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/ui/widgets/CarouselSlot.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace brenloch {

class CarouselEntry;

// Shows a fixed number of slots over a longer list of entries. The previous and next buttons turn the
// whole list by one, wrapping around: entries that stay visible jump to their new slot, an entry that
// comes in grows, one that leaves shrinks away.
class CarouselSelector : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CarouselSelector);

    static constexpr float kGrowSeconds = 0.1f;
    static constexpr float kJumpSeconds = 0.3f;
    static constexpr float kJumpPower = 0.5f;

    void Start() override;
    void OnDestroy() override;

    void Next();
    void Previous();
    // Puts each slot's entry under the slot's anchor and hides the entries no slot shows.
    void Refresh();

    const std::vector<engine::Ref<CarouselEntry>>& entries() const { return entries_; }
    // Which entry each slot shows.
    const std::vector<int>& slotIndices() const { return slotIndices_; }

    std::vector<engine::Ref<CarouselEntry>> entryPrefabs;
    engine::Ref<engine::Transform> entryParent;
    std::vector<CarouselSlot> slots;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;

private:
    void Turn(int step);
    void ShowInSlot(CarouselEntry& entry, const CarouselSlot& slot);
    bool Shown(int entry) const;

    std::vector<engine::Ref<CarouselEntry>> entries_;
    std::vector<int> slotIndices_;
    // The buttons' clicks, taken off them with the carousel.
    ListenerSet clicks_;
};

}  // namespace brenloch
