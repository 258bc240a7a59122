#pragma once

#include <cstddef>

namespace engine {

class Fsm;

// The machines that get a frame's update: those of started, enabled components on active objects, in
// the order they began running (most recently enabled last). They are updated in one pass over this
// compact list from the frame's Update stage, after the behaviours' Update, rather than by a call per
// component. A machine that leaves during the pass leaves a hole that is closed before the next pass;
// one that joins during the pass is first updated in the next frame. An exception from a machine's
// update is logged with its component and the pass goes on.
class FsmUpdateList {
public:
    static void Add(Fsm& fsm);
    // Nothing for a machine that is not on the list.
    static void Remove(Fsm& fsm);
    static std::size_t size();

private:
    static void UpdateAll();
};

}  // namespace engine
