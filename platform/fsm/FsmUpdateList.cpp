/*
 * Keeps the running machines in one vector and updates them in a single pass. Each machine holds
 * its slot number: Add appends, Remove blanks the slot in place so the others keep theirs, and
 * UpdateAll closes the blanks and renumbers before the next pass.
 */
#include "platform/fsm/FsmUpdateList.h"

#include <vector>

#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/loop/StageHook.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"

namespace engine {
namespace {

struct Listed {
    std::vector<FsmUpdateList::Entry> machines;
    std::size_t holes = 0;
    bool updating = false;
};

Listed& List() {
    // Objects the reset leaves behind (kept alive by a routine) must not reach a later list.
    static ClearedOnReset<Listed> list;
    return *list;
}

}  // namespace

FsmUpdateList::Entry* FsmUpdateList::PlaceOf(const Fsm& fsm) {
    Listed& list = List();
    const auto slot = static_cast<std::size_t>(fsm.updateSlot_);
    // A slot number counts only if the entry there points back to this machine, since one kept
    // from before the list was cleared may be past the end or belong to another machine.
    if (fsm.updateSlot_ < 0 || slot >= list.machines.size() || list.machines[slot].fsm != &fsm)
        return nullptr;
    return &list.machines[slot];
}

void FsmUpdateList::Add(Fsm& fsm) {
    if (PlaceOf(fsm) != nullptr)
        return;
    EnsureStageHook<&FsmUpdateList::UpdateAll>(FrameStage::Update);
    Listed& list = List();
    fsm.updateSlot_ = static_cast<int>(list.machines.size());
    list.machines.push_back(fsm.UpdateEntry());
    Fsm::NoteListChange();
}

void FsmUpdateList::Remove(Fsm& fsm) {
    Entry* place = PlaceOf(fsm);
    if (place == nullptr)
        return;
    *place = {};
    fsm.updateSlot_ = -1;
    ++List().holes;
    Fsm::NoteListChange();
}

void FsmUpdateList::Refresh(Fsm& fsm) {
    if (Entry* place = PlaceOf(fsm))
        *place = fsm.UpdateEntry();
}

std::size_t FsmUpdateList::size() {
    const Listed& list = List();
    return list.machines.size() - list.holes;
}

void FsmUpdateList::UpdateAll() {
    Listed& list = List();
    // A call made during a pass returns here, so entries are not shifted while UpdateListed walks
    // them.
    if (list.updating)
        return;
    if (list.holes != 0) {
        std::erase_if(list.machines, [](const Entry& entry) { return entry.fsm == nullptr; });
        // With [A, blank, C], C moves from slot 2 to slot 1 and needs its number corrected.
        for (std::size_t i = 0; i < list.machines.size(); ++i)
            list.machines[i].fsm->updateSlot_ = static_cast<int>(i);
        list.holes = 0;
    }
    list.updating = true;
    Fsm::UpdateListed(list.machines);
    list.updating = false;
}

}  // namespace engine
