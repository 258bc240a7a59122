#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class Fsm;
class FsmState;
class FsmStateAction;

// The machines that get a frame's update: those of started, enabled components on active objects, in
// the order they began running (most recently enabled last). They are updated in one pass over this
// compact list from the frame's Update stage, after the behaviours' Update, rather than by a call per
// component. A machine that leaves during the pass leaves a hole that is closed before the next pass;
// one that joins during the pass is first updated in the next frame. An exception from a machine's
// update is logged with its component and the pass goes on.
//
// Each place keeps what an update of a machine in a plain moment reads (its active state's first
// actions), so that the pass reads the list and the actions and not the machines; a machine keeps its
// place current as it changes (Refresh).
class FsmUpdateList {
public:
    // How many of a plain machine's actions its place holds itself.
    static constexpr std::uint32_t kListedActions = 2;

    // Two to a cache line: the pass reads one place per machine.
    struct alignas(32) Entry {
        Fsm* fsm = nullptr;
        // While the machine is plain (a state active, no change of state under way or chosen, an action
        // unfinished): how many actions its active state has and the first of them; the others are read
        // from the machine. Otherwise no actions, and the machine is updated by reading its own fields.
        std::uint32_t count = 0;
        std::array<FsmStateAction*, kListedActions> first{};
    };

    static void Add(Fsm& fsm);
    // Nothing for a machine that is not on the list.
    static void Remove(Fsm& fsm);
    // Takes the machine's current entry; nothing for a machine that is not on the list.
    static void Refresh(Fsm& fsm);
    static std::size_t size();

private:
    // The machine's place on the list; nullptr when it has none.
    static Entry* PlaceOf(const Fsm& fsm);
    static void UpdateAll();
};

}  // namespace engine
