#pragma once

#include <string>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/Ref.h"
#include "platform/fsm/FsmActivation.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class InputFieldBase;
}

namespace brenloch {

// The routine of the typing actions that type from a coroutine: it starts a new line when the field
// holds text, then appends the typed text one character at a time, each followed by a wait of `delay`
// seconds of game time (read anew for every character). Any edit made to the field meanwhile is
// overwritten by the next character. It ends early when the field is destroyed.
class TypingRoutine {
public:
    // `keep` is the activation of the action whose `delay` setting is read, which keeps it alive; with
    // `moveTextEnd` the caret goes to the end of the text after each character.
    static engine::Coroutine Append(engine::Ref<engine::InputFieldBase> field, std::string typed,
                                    const engine::FsmFloat& delay, engine::FsmActivation keep,
                                    bool moveTextEnd);
};

}  // namespace brenloch
