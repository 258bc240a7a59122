/*
 * Checks which components hear about size changes, changed children, validation and awakening, and
 * in what order. MessageRecorder appends each message to its own list, so a test compares whole
 * lists and notices messages that are doubled or should not have come. ChildMover changes the
 * hierarchy from inside a message, which makes one message run within another. Setting up objects
 * sends messages too, so the lists are cleared before the step that counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/HierarchyMessages.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/ui/canvas/RectTransform.h"
#include "tests/support/EngineWorld.h"

namespace {

// Writes down the messages it hears, in order.
class MessageRecorder : public engine::MonoBehaviour, public engine::HierarchyMessages {
public:
    ENGINE_REFLECTED(MessageRecorder);

    void Awake() override { heard.push_back("awake " + std::to_string(number)); }
    void OnRectTransformDimensionsChange() override { heard.push_back("size"); }
    void OnTransformChildrenChanged() override { heard.push_back("children"); }
    void OnValidate() override { heard.push_back("validate " + std::to_string(number)); }

    // Written into the awake and validate messages to show whether the scene's value had arrived
    // by then; it would read 0 if the message came too early.
    int number = 0;
    std::vector<std::string> heard;
};

void MessageRecorder::Reflect(engine::TypeBuilder<MessageRecorder>& type) {
    type.Field("number", &MessageRecorder::number);
}
ENGINE_REFLECTION(MessageRecorder);

// Moves `loose` under `into` when its own object's children change, sending a message from inside one.
class ChildMover : public engine::MonoBehaviour, public engine::HierarchyMessages {
public:
    void OnTransformChildrenChanged() override {
        // The pointer is cleared before the move, not after it, since SetParent sends messages of
        // its own and this method may be entered again. The mover therefore acts once and ignores
        // later changes.
        if (loose != nullptr)
            std::exchange(loose, nullptr)->SetParent(into, false);
    }

    // Neither pointer owns its object; the test sets both, and the objects must live until the
    // move.
    engine::Transform* loose = nullptr;
    engine::Transform* into = nullptr;
};

class HierarchyMessagesTest : public ::testing::Test {
protected:
    // Gives the object a RectTransform before the recorder is added, which the casts in the size
    // test rely on, and drops what the recorder heard while being set up, such as its own awake
    // message.
    static engine::Ref<MessageRecorder> MakeRecorded(const std::string& name) {
        auto object = engine::GameObject::Create(name);
        engine::RectTransform::Require(*object);
        auto recorder = object->AddComponent<MessageRecorder>();
        recorder->heard.clear();
        return recorder;
    }

    brenloch::test::EngineWorld world;
};

TEST_F(HierarchyMessagesTest, ASizeChangeIsToldToTheObjectAndToChildrenStretchedWithIt) {
    auto panel = MakeRecorded("Panel");
    auto stretched = MakeRecorded("Stretched");
    auto fixed = MakeRecorded("Fixed");
    auto& stretchedRect = dynamic_cast<engine::RectTransform&>(stretched->transform());
    stretchedRect.SetParent(&panel->transform(), false);
    // Anchors in opposite corners of the parent make the width and height follow the panel, so a
    // resize of the panel is a resize of this object too.
    stretchedRect.SetAnchorMin({0, 0});
    stretchedRect.SetAnchorMax({1, 1});
    // This one keeps its default anchors, so its size does not depend on the panel.
    fixed->transform().SetParent(&panel->transform(), false);
    for (auto* recorder : {panel.get(), stretched.get(), fixed.get()})
        recorder->heard.clear();

    auto& panelRect = dynamic_cast<engine::RectTransform&>(panel->transform());
    // Three calls but one message: the second sets the size it already has, and the third moves
    // the panel without resizing it.
    panelRect.SetSizeDelta({300, 100});
    panelRect.SetSizeDelta({300, 100});
    panelRect.SetAnchoredPosition({40, 0});

    EXPECT_EQ(panel->heard, std::vector<std::string>{"size"});
    EXPECT_EQ(stretched->heard, std::vector<std::string>{"size"});
    EXPECT_TRUE(fixed->heard.empty());
}

TEST_F(HierarchyMessagesTest, ReparentingTellsTheFormerAndTheNewParentButNotADisabledOne) {
    auto left = MakeRecorded("Left");
    auto right = MakeRecorded("Right");
    auto child = engine::GameObject::Create("Child");
    // Left hears twice, once when the child comes and once when it goes. Right hears the arrival
    // but is disabled before the child leaves, so its list stays at one.
    child->transform().SetParent(&left->transform(), false);
    child->transform().SetParent(&right->transform(), false);
    right->SetEnabled(false);
    child->transform().SetParent(nullptr);

    EXPECT_EQ(left->heard, (std::vector<std::string>{"children", "children"}));
    EXPECT_EQ(right->heard, std::vector<std::string>{"children"});
}

TEST_F(HierarchyMessagesTest, AMessageSentFromInsideAnotherLeavesTheOuterOneGoingToAllItsReceivers) {
    auto outer = engine::GameObject::Create("Outer");
    // Added before the recorder on the same object, so that, going by component order, the inner
    // message is sent while the recorder is still waiting for the outer one.
    auto mover = outer->AddComponent<ChildMover>();
    auto outerRecorder = outer->AddComponent<MessageRecorder>();
    outerRecorder->heard.clear();
    // More receivers inside than outside: the inner message has the longer list.
    auto inner = engine::GameObject::Create("Inner");
    std::vector<engine::Ref<MessageRecorder>> innerRecorders;
    for (int i = 0; i < 8; ++i) {
        innerRecorders.push_back(inner->AddComponent<MessageRecorder>());
        innerRecorders.back()->heard.clear();
    }
    mover->loose = &engine::GameObject::Create("Loose")->transform();
    mover->into = &inner->transform();

    // Sets off the chain: Outer's children change, the mover puts "Loose" under Inner, and Inner's
    // eight recorders hear of that before the outer message goes on. "Loose" had no parent before,
    // so each inner recorder hears of one change.
    engine::GameObject::Create("Child")->transform().SetParent(&outer->transform(), false);

    EXPECT_EQ(outerRecorder->heard, std::vector<std::string>{"children"});
    for (const auto& recorder : innerRecorders)
        EXPECT_EQ(recorder->heard, std::vector<std::string>{"children"});
}

TEST_F(HierarchyMessagesTest, ALoadedSceneValidatesEveryBehaviourAfterItsFieldsAndBeforeAwake) {
    // The scene text refers to the component by this name, so it has to be known before the text
    // is read.
    engine::RegisterType<MessageRecorder>("MessageRecorder");
    const auto objects = engine::SceneFileReader::LoadText(R"({"objects": [
        {"id": 1, "name": "One", "components": [{"type": "MessageRecorder", "fields": {"number": 7}}]}]})",
                                                           "messages.scene.json");
    ASSERT_EQ(objects.size(), 1u);
    const auto recorder = objects[0]->GetComponent<MessageRecorder>();
    // Asks for at least two, because later messages may follow; only the first two are compared,
    // and the check keeps their indexes in range.
    ASSERT_GE(recorder->heard.size(), 2u);
    // 7 and not 0: the field was filled in before validation, and validation came before awake.
    EXPECT_EQ(recorder->heard[0], "validate 7");
    EXPECT_EQ(recorder->heard[1], "awake 7");
}

}  // namespace
