/*
 * Turns a ring of entries past a row of slots. Start copies the prefabs into entries_ and fills
 * slotIndices_, which holds for each slot the index of the entry it shows; Next and Previous shift
 * these indices through Turn, and Refresh then moves the objects to match. An entry's active state
 * tells Refresh whether it is coming in or already visible, so a hidden entry has to be inactive
 * and at zero scale. The reflection of the entry and slot types is defined here too.
 */
#include "src/ui/widgets/CarouselSelector.h"

#include <algorithm>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Button.h"
#include "src/ui/widgets/CarouselEntry.h"
#include "src/ui/widgets/ListenerSet.h"

namespace brenloch {

void CarouselEntry::Reflect(engine::TypeBuilder<CarouselEntry>& type) {
    type.Field("number", &CarouselEntry::number);
}
ENGINE_REFLECTION(CarouselEntry);

void CarouselSlot::Reflect(engine::TypeBuilder<CarouselSlot>& type) {
    type.Field("anchor", &CarouselSlot::anchor).Field("label", &CarouselSlot::label);
}
ENGINE_REFLECTION(CarouselSlot);

void CarouselSelector::Reflect(engine::TypeBuilder<CarouselSelector>& type) {
    type.Field("entryPrefabs", &CarouselSelector::entryPrefabs)
        .Field("entryParent", &CarouselSelector::entryParent)
        .Field("slots", &CarouselSelector::slots)
        .Field("previousButton", &CarouselSelector::previousButton)
        .Field("nextButton", &CarouselSelector::nextButton)
        .Method("Next", &CarouselSelector::Next)
        .Method("Previous", &CarouselSelector::Previous)
        .Method("Refresh", &CarouselSelector::Refresh);
}
ENGINE_REFLECTION(CarouselSelector);

void CarouselSelector::Start() {
    entries_.clear();
    for (const auto& prefab : entryPrefabs) {
        if (prefab == nullptr) {
            engine::Debug::LogError("Carousel has an empty entry in its list; it is left out.", this);
            // Left-out prefabs leave no gap, so indices count the copies in entries_ and may
            // differ from places in entryPrefabs.
            continue;
        }
        engine::Ref<CarouselEntry> entry = engine::Object::Instantiate(*prefab, entryParent.get());
        if (entry == nullptr) {
            engine::Debug::LogError("Carousel could not copy an entry prefab; it is left out.", this);
            continue;
        }
        // Zero scale is where the growth in Refresh starts when the entry first comes in.
        entry->transform().SetLocalScale(engine::Vector3::zero());
        entry->gameObject().SetActive(false);
        entries_.push_back(entry);
    }
    // Sized once here; Refresh reads an index for each slot, so slots must not be added after
    // Start.
    slotIndices_.assign(slots.size(), 0);
    const std::size_t shown = std::min(entries_.size(), slots.size());
    // The first entries appear at full size without a tween: with 5 entries and 3 slots, slots 0
    // to 2 show entries 0 to 2.
    for (std::size_t j = 0; j < shown; ++j) {
        CarouselEntry& entry = *entries_[j];
        ShowInSlot(entry, slots[j]);
        entry.transform().SetLocalPosition(engine::Vector3::zero());
        entry.transform().SetLocalScale(engine::Vector3::one());
        entry.gameObject().SetActive(true);
        slotIndices_[j] = static_cast<int>(j);
    }
    clicks_.AddClick(previousButton, ListenerSet::Calling(*this, &CarouselSelector::Previous));
    clicks_.AddClick(nextButton, ListenerSet::Calling(*this, &CarouselSelector::Next));
}

void CarouselSelector::OnDestroy() {
    clicks_.RemoveAll();
}

void CarouselSelector::Next() {
    Turn(1);
}

void CarouselSelector::Previous() {
    Turn(-1);
}

void CarouselSelector::Turn(int step) {
    const int count = static_cast<int>(entries_.size());
    if (count == 0)
        return;
    // Adding count keeps the left side of % from going negative: with 5 entries, a step back from
    // 0 gives (0 - 1 + 5) % 5 = 4, and a step on from 4 gives (4 + 1 + 5) % 5 = 0.
    for (int& index : slotIndices_)
        index = (index + step + count) % count;
    Refresh();
}

void CarouselSelector::ShowInSlot(CarouselEntry& entry, const CarouselSlot& slot) {
    if (slot.anchor != nullptr)
        entry.transform().SetParent(slot.anchor.get());
    if (slot.label != nullptr)
        slot.label->SetText(std::to_string(entry.number));
}

void CarouselSelector::Refresh() {
    // Also covers a call before Start, when slotIndices_ has no elements to read.
    if (entries_.empty())
        return;
    // With 5 entries and slots showing 0, 1, 2, Next makes them 1, 2, 3: entries 1 and 2 jump, 3
    // grows, and the second loop shrinks 0.
    for (std::size_t j = 0; j < slots.size(); ++j) {
        CarouselEntry& entry = *entries_[slotIndices_[j]];
        ShowInSlot(entry, slots[j]);
        engine::Transform& moved = entry.transform();
        if (!entry.gameObject().activeInHierarchy()) {
            // Local zero is the position of the slot's anchor, when it has one, because ShowInSlot
            // has just made it the parent.
            moved.SetLocalPosition(engine::Vector3::zero());
            entry.gameObject().SetActive(true);
            engine::TransformTweens::Scale(moved, engine::Vector3::one(), kGrowSeconds);
        } else {
            engine::TransformTweens::LocalJump(moved, engine::Vector3::zero(), kJumpPower, 1, kJumpSeconds)
                .SetEase(engine::Ease::Linear);
        }
    }
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        engine::GameObject& object = entries_[i]->gameObject();
        if (Shown(i) || !object.activeInHierarchy())
            continue;
        // The object is switched off only when the shrinking ends, so the tween can be seen; the
        // callback tests the reference because the object may be destroyed before then.
        engine::TransformTweens::Scale(object.transform(), engine::Vector3::zero(), kGrowSeconds)
            .OnComplete({*this, [hidden = engine::Ref<engine::GameObject>(object)] {
                             if (hidden != nullptr)
                                 hidden->SetActive(false);
                         }});
    }
}

bool CarouselSelector::Shown(int entry) const {
    return std::find(slotIndices_.begin(), slotIndices_.end(), entry) != slotIndices_.end();
}

}  // namespace brenloch
