/*
 * Checks when walking into a message objective completes it. The fixture runs a sequence of two
 * objectives and keeps a trace of their steps, which the tests compare as a whole string.
 * Completion must not hang on the message being shown, or a level without a message window would
 * be stuck at this objective.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/foundation/tags/GameTags.h"
#include "src/gameplay/messages/MessageTrigger.h"
#include "src/gameplay/objectives/triggers/MessageObjective.h"
#include "tests/src/gameplay/objectives/ObjectiveSequenceFixture.h"

namespace brenloch {
namespace {

// No message window is in the scene, so the objective's message can never open.
class MessageObjectiveTest : public test::objectives::ObjectiveSequenceFixture {
protected:
    MessageObjectiveTest() {
        message = AddObjective<MessageObjective>();
        // A second objective follows, so completing the first has a visible effect: the trace goes
        // on to b1.
        AddObjective();
        message->messageTrigger = engine::GameObject::Create("Talk")->AddComponent<MessageTrigger>();
        walker->SetTag(std::string(GameTags::kPlayer));
    }

    engine::Collider& Walker() { return *walker->GetComponent<engine::BoxCollider>(); }

    engine::Ref<MessageObjective> message;
    engine::Ref<engine::GameObject> walker = [] {
        auto made = engine::GameObject::Create("Walker");
        made->AddComponent<engine::BoxCollider>();
        return made;
    }();
};

TEST_F(MessageObjectiveTest, ThePlayerWalkingInCompletesItThoughTheMessageDidNotOpen) {
    StartSequence();
    world.Step();
    message->OnTriggerEnter(Walker());
    EXPECT_FALSE(message->messageTrigger->shown());
    EXPECT_EQ(trace, "b0f0b1");
    EXPECT_EQ(DoneIds(), std::vector<std::string>{"objective-0"});
    EXPECT_FALSE(message->enabled());
}

TEST_F(MessageObjectiveTest, OnlyThePlayerTagAndOnlyWhileCurrent) {
    // The tag is right here but the sequence has not started; below it is the other way round.
    // Each refusal is thus tested for one cause.
    message->OnTriggerEnter(Walker());
    walker->SetTag("Untagged");
    StartSequence();
    world.Step();
    message->OnTriggerEnter(Walker());
    EXPECT_EQ(trace, "b0");
}

}  // namespace
}  // namespace brenloch
