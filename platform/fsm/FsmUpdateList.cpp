#include "platform/fsm/FsmUpdateList.h"

#include <exception>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/StageHook.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"

namespace engine {
namespace {

struct Listed {
    std::vector<Fsm*> machines;
    std::size_t holes = 0;
    bool updating = false;
};

Listed& List() {
    static Listed list = [] {
        // Objects the reset leaves behind (kept alive by a routine) must not reach a later list.
        Engine::Get().AddResetHook([] { List() = {}; });
        return Listed();
    }();
    return list;
}

// How many machines ahead of the one being updated each step of the prefetch works.
constexpr std::size_t kMachineAhead = 32;
constexpr std::size_t kActionsAhead = 16;

Fsm* At(const std::vector<Fsm*>& machines, std::size_t index) {
    return index < machines.size() ? machines[index] : nullptr;
}

void LogFailure(const Fsm& fsm) {
    Debug::LogException(std::current_exception(), fsm.owner());
}

}  // namespace

void FsmUpdateList::Add(Fsm& fsm) {
    Listed& list = List();
    if (fsm.updateSlot_ >= 0 && static_cast<std::size_t>(fsm.updateSlot_) < list.machines.size() &&
        list.machines[static_cast<std::size_t>(fsm.updateSlot_)] == &fsm)
        return;
    EnsureStageHook<&FsmUpdateList::UpdateAll>(FrameStage::Update);
    fsm.updateSlot_ = static_cast<int>(list.machines.size());
    list.machines.push_back(&fsm);
}

void FsmUpdateList::Remove(Fsm& fsm) {
    Listed& list = List();
    const auto slot = static_cast<std::size_t>(fsm.updateSlot_);
    if (fsm.updateSlot_ < 0 || slot >= list.machines.size() || list.machines[slot] != &fsm)
        return;
    list.machines[slot] = nullptr;
    fsm.updateSlot_ = -1;
    ++list.holes;
}

std::size_t FsmUpdateList::size() {
    const Listed& list = List();
    return list.machines.size() - list.holes;
}

void FsmUpdateList::UpdateAll() {
    Listed& list = List();
    if (list.updating)
        return;
    if (list.holes != 0) {
        std::erase(list.machines, nullptr);
        for (std::size_t i = 0; i < list.machines.size(); ++i)
            list.machines[i]->updateSlot_ = static_cast<int>(i);
        list.holes = 0;
    }
    list.updating = true;
    // A pass chases two pointers per machine (the machine, then its actions), which lie apart in
    // memory: the machines ahead are fetched in two steps, so that each is in the cache when its turn
    // comes.
    const auto prefetch = [&machines = list.machines](std::size_t index) {
        if (const Fsm* ahead = At(machines, index + kMachineAhead))
            __builtin_prefetch(ahead);
        if (const Fsm* ahead = At(machines, index + kActionsAhead)) {
            for (std::uint32_t i = 0; i < ahead->activeCount_; ++i)
                __builtin_prefetch(ahead->activeActions_[i]);
        }
    };
    const std::size_t count = list.machines.size();
    for (std::size_t i = 0; i < count; ++i) {
        prefetch(i);
        Fsm* fsm = list.machines[i];
        if (fsm == nullptr)
            continue;
        try {
            fsm->UpdateRunning();
        } catch (...) {
            LogFailure(*fsm);
        }
    }
    list.updating = false;
}

}  // namespace engine
