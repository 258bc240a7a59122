#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Component;
}

namespace brenloch {

// One step of the level's objective sequence. While it runs its indicator is shown and it is active;
// finishing it with notify stores a done progress entry under its identifier, so the sequence skips it
// on later visits. A type completes by calling CompleteStep, which advances the sequence. Types that
// override Begin or Finish call the base first.
class Objective : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(Objective);

    virtual void Begin();
    virtual void Finish(bool notify);
    virtual void CompleteStep();

    // Whether the save store holds a done entry under the identifier.
    bool IsDone() const;
    // Stores the done entry as a notified finish does, and nothing else.
    void SaveDone();

    bool active() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    std::string identifier;
    std::string objectiveText;
    engine::Ref<engine::Component> indicator;
    engine::ListenerEvent<> beginEvent;
    engine::ListenerEvent<> finishEvent;

protected:
    // Advances the sequence with notify, as CompleteStep does, for the types that advance directly.
    void AdvanceSequence();

private:
    void ShowIndicator(bool shown);

    bool active_ = false;
};

}  // namespace brenloch
