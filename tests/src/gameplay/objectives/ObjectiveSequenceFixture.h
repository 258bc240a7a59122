#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/Text.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/gameplay/objectives/Objective.h"
#include "src/gameplay/objectives/ObjectiveSequence.h"
#include "src/ui/hud/ObjectiveWindow.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch::test::objectives {

// A level with an objective window in its window manager and a sequence that a test fills before it
// starts. Every objective's begin and finish events are written to trace() as "b<index>" and "f<index>".
class ObjectiveSequenceFixture : public ::testing::Test {
protected:
    ObjectiveSequenceFixture() {
        window = window_scene::MakeWindow<ObjectiveWindow>("ObjectiveLine", [](ObjectiveWindow& made) {
            made.textLabel = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        });
        manager = window_scene::MakeComponent<WindowManager>("Windows", [this](WindowManager& made) {
            made.windows = {window};
            for (auto& hud : made.hudObjects)
                hud = engine::GameObject::Create("HudPart");
        });
        sequenceObject->SetActive(false);
        sequence = sequenceObject->AddComponent<ObjectiveSequence>();
    }

    // An objective of type T on its own object, named and identified by its index in the sequence.
    template <class T = Objective>
    engine::Ref<T> AddObjective() {
        const std::string index = std::to_string(sequence->objectives.size());
        engine::Ref<T> objective = engine::GameObject::Create("Objective" + index)->AddComponent<T>();
        objective->identifier = "objective-" + index;
        objective->objectiveText = "Text " + index;
        objective->beginEvent.AddListener(brenloch::test::CallbackOwner(),
                                          [this, index] { trace += "b" + index; });
        objective->finishEvent.AddListener(brenloch::test::CallbackOwner(),
                                           [this, index] { trace += "f" + index; });
        sequence->objectives.push_back(objective);
        return objective;
    }

    void StartSequence() { sequenceObject->SetActive(true); }

    // The ids of the done entries in the save store, in stored order.
    static std::vector<std::string> DoneIds() {
        std::vector<std::string> ids;
        for (const ProgressEntry& entry : SaveStore::GetProgressEntries()) {
            if (entry.done)
                ids.push_back(entry.id.value_or(""));
        }
        return ids;
    }

    EngineWorld world;
    SaveStoreSandbox sandbox;
    engine::Ref<ObjectiveWindow> window;
    engine::Ref<WindowManager> manager;
    engine::Ref<engine::GameObject> sequenceObject = engine::GameObject::Create("Sequence");
    engine::Ref<ObjectiveSequence> sequence;
    std::string trace;
};

}  // namespace brenloch::test::objectives
