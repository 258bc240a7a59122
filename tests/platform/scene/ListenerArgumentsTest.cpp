/*
 * Checks how events hand their arguments to listeners that scene files name by method. An
 * Announcer raises four events of different signatures, and a Receiver on another object writes
 * down what reaches it. Scenes are built as JSON, loaded, and then the events are raised, so the
 * tests see both the load errors and the calls that really happen. Signatures are compared at load
 * for wired listeners and at raise for those added at run time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "tests/platform/scene/SceneFixture.h"

using engine::Ref;
using engine::Transform;
using engine::Vector3;
using nlohmann::json;

namespace brenloch::test::scene_test {
namespace {

// Passed as one argument, unlike onDropped's separate position and item, so a handler must take
// the whole record.
struct DropRecord {
    Vector3 point;
    std::string label;
};

// Raises events with arguments: a position and an item, a record, an item, a number.
class Announcer : public engine::MonoBehaviour {
public:
    engine::ListenerEvent<Vector3, Ref<Transform>> onDropped;
    engine::ListenerEvent<DropRecord> onRecord;
    engine::ListenerEvent<Ref<Transform>> onPicked;
    engine::ListenerEvent<float> onScaled;

    ENGINE_REFLECTED(Announcer);
};

// These names are the keys a scene's "fields" use to wire listeners to the events, and they come
// back in the load errors.
void Announcer::Reflect(engine::TypeBuilder<Announcer>& type) {
    type.Field("onDropped", &Announcer::onDropped)
        .Field("onRecord", &Announcer::onRecord)
        .Field("onPicked", &Announcer::onPicked)
        .Field("onScaled", &Announcer::onScaled);
}
ENGINE_REFLECTION(Announcer);

// Writes what its handlers receive into `heard`.
class Receiver : public engine::MonoBehaviour {
public:
    std::vector<std::string> heard;

    void Dropped(Vector3 at, Ref<Transform> item) {
        heard.push_back("dropped " + item->gameObject().name() + " at " + std::to_string(at.x));
    }
    void Recorded(const DropRecord& record) {
        heard.push_back("record " + record.label + " at " + std::to_string(record.point.x));
    }
    // Takes the base type Component while onPicked passes a Transform reference, which shows that
    // a reference to a derived type is accepted for its base.
    void PickedComponent(Ref<engine::Component> item) { heard.push_back("picked " + item->name()); }
    // Takes an int, and a float event isn't converted to fit: onScaled wired here without a fixed
    // argument is refused.
    void Counted(int count) { heard.push_back("count " + std::to_string(count)); }
    void Ping() { heard.push_back("ping"); }

    ENGINE_REFLECTED(Receiver);
};

// A listener's "method" and a call by name can reach only what is registered here under that name.
void Receiver::Reflect(engine::TypeBuilder<Receiver>& type) {
    type.Method("Dropped", &Receiver::Dropped)
        .Method("Recorded", &Receiver::Recorded)
        .Method("PickedComponent", &Receiver::PickedComponent)
        .Method("Counted", &Receiver::Counted)
        .Method("Ping", &Receiver::Ping);
}
ENGINE_REFLECTION(Receiver);

// Object 2 is the id AnnouncerScene gives to "Other", so the two must change together.
const json kReceiver = {{"object", 2}, {"component", "Receiver"}};

// A null argument leaves the "argument" key out, and the listener then takes what the event
// passes. Wired("Counted", {{"int", 7}}) fixes the int 7 instead. The result is a list of one
// listener, which is why errors speak of index 0.
json Wired(const char* method, const json& argument = nullptr) {
    json listener = {{"target", kReceiver}, {"method", method}};
    if (!argument.is_null())
        listener["argument"] = argument;
    return json::array({listener});
}

// "Holder" with an Announcer whose events are wired by `fields`, and "Other" with a Receiver.
json AnnouncerScene(const json& fields) {
    return {{"objects",
             {{{"id", 1}, {"name", "Holder"}, {"components", {{{"type", "Announcer"}, {"fields", fields}}}}},
              {{"id", 2}, {"name", "Other"}, {"components", {{{"type", "Receiver"}}}}}}}};
}

class ListenerArgumentsTest : public SceneFixture {
protected:
    // The scene names its components by these strings, so both types must be registered before a
    // test calls Load.
    ListenerArgumentsTest() {
        engine::RegisterType<Announcer>("Announcer");
        engine::RegisterType<Receiver>("Receiver");
    }

    // Raises the four events in a fixed order, which is also the order of the lines in heard().
    // The scene must be loaded first, because the Announcer is looked up on "Holder".
    void RaiseAll() {
        auto& announcer = ComponentOf<Announcer>("Holder");
        Ref<Transform> item = &engine::GameObject::Create("Crate")->transform();
        announcer.onDropped.Invoke({2, 0, 0}, item);
        announcer.onRecord.Invoke({{3, 0, 0}, "gate"});
        announcer.onPicked.Invoke(item);
        announcer.onScaled.Invoke(1.5f);
    }

    // Refers to the list inside the live component, so it is fetched anew for each check and needs
    // a loaded scene.
    std::vector<std::string>& heard() { return ComponentOf<Receiver>("Other").heard; }
};

TEST_F(ListenerArgumentsTest, AListenerWithoutAFixedArgumentReceivesTheEventsOwnArguments) {
    Load(AnnouncerScene({{"onDropped", Wired("Dropped")},
                         {"onRecord", Wired("Recorded")},
                         {"onPicked", Wired("PickedComponent")},
                         {"onScaled", Wired("Ping")}}));
    RaiseAll();

    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
    // The x values 2 and 3 come from RaiseAll and are printed with six decimals by std::to_string.
    // Ping takes nothing, so the event's 1.5 is simply dropped.
    EXPECT_THAT(heard(), testing::ElementsAre("dropped Crate at 2.000000", "record gate at 3.000000",
                                              "picked Crate", "ping"));
}

// `message` is the part of the error after "method "; the test puts the component and the field in
// front of it.
struct MismatchCase {
    const char* event;
    json listeners;
    const char* message;
};

class ListenerMismatchTest : public ListenerArgumentsTest,
                             public testing::WithParamInterface<MismatchCase> {};

TEST_P(ListenerMismatchTest, IsALoadErrorNamingTheEventTheTargetAndTheMethodAndTheListenerIsLeftOut) {
    const MismatchCase& mismatch = GetParam();
    Load(AnnouncerScene({{mismatch.event, mismatch.listeners}}));

    // For the first case the text starts "component 'Announcer', field 'onDropped[0]': method
    // 'Recorded' of 'Other'", where 0 is the listener's place in the event's list.
    EXPECT_TRUE(world_.log().Contains(
        engine::LogLevel::Error,
        "component 'Announcer', field '" + std::string(mismatch.event) + "[0]': method " + mismatch.message))
        << (world_.log().entries().empty() ? "" : world_.log().entries().back().message);
    // Raising the events after the failed load shows that the bad listener was really left out and
    // not just reported.
    RaiseAll();
    EXPECT_THAT(heard(), testing::IsEmpty());
}

// The first four cases set the method against the event's own parameters. The last three have a
// fixed argument, and that is compared instead: a float isn't taken for an int, and Ping, which
// accepts an event whose argument it ignores, still refuses a fixed one.
INSTANTIATE_TEST_SUITE_P(
    WrongSignatures, ListenerMismatchTest,
    testing::Values(
        MismatchCase{"onDropped", Wired("Recorded"),
                     "'Recorded' of 'Other' (Receiver) takes (DropRecord) but the event passes (Vector3, "
                     "Ref<Transform>)"},
        MismatchCase{"onRecord", Wired("Dropped"),
                     "'Dropped' of 'Other' (Receiver) takes (Vector3, Ref<Transform>) but the event passes "
                     "(DropRecord)"},
        MismatchCase{"onPicked", Wired("Counted"),
                     "'Counted' of 'Other' (Receiver) takes (int) but the event passes (Ref<Transform>)"},
        MismatchCase{"onScaled", Wired("Counted"),
                     "'Counted' of 'Other' (Receiver) takes (int) but the event passes (float)"},
        MismatchCase{
            "onScaled", Wired("Counted", {{"float", 2}}),
            "'Counted' of 'Other' (Receiver) takes (int) but the listener's fixed argument is (float)"},
        MismatchCase{
            "onRecord", Wired("Recorded", {{"int", 1}}),
            "'Recorded' of 'Other' (Receiver) takes (DropRecord) but the listener's fixed argument is "
            "(int)"},
        MismatchCase{"onScaled", Wired("Ping", {{"string", "x"}}),
                     "'Ping' of 'Other' (Receiver) takes () but the listener's fixed argument is (string)"}),
    [](const testing::TestParamInfo<MismatchCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(ListenerArgumentsTest, AFixedArgumentStillReachesAOneParameterMethod) {
    // The event passes a float, which Counted alone would not accept, but the fixed int 7 takes
    // its place, so the raised 1.5 never matters.
    Load(AnnouncerScene({{"onScaled", Wired("Counted", {{"int", 7}})}}));
    RaiseAll();

    EXPECT_THAT(heard(), testing::ElementsAre("count 7"));
}

TEST_F(ListenerArgumentsTest, AMismatchedListenerAddedAtRunTimeIsLoggedWhenRaisedAndNotCalled) {
    Load(AnnouncerScene(json::object()));
    auto& announcer = ComponentOf<Announcer>("Holder");
    Ref<Receiver> receiver = &ComponentOf<Receiver>("Other");
    // The mismatched listener is added first on purpose: the record must still reach the second
    // one, so a refused listener doesn't end the raise.
    announcer.onRecord.AddPersistentListener(receiver, "Dropped");
    announcer.onRecord.AddPersistentListener(receiver, "Recorded");
    announcer.onRecord.Invoke({{1, 0, 0}, "late"});

    EXPECT_TRUE(
        world_.log().Contains(engine::LogLevel::Error,
                              "'Dropped' of 'Other' (Receiver) takes (Vector3, Ref<Transform>) but the "
                              "event passes (DropRecord)"));
    EXPECT_THAT(heard(), testing::ElementsAre("record late at 1.000000"));
}

TEST_F(ListenerArgumentsTest, AMethodThatNeedsAnEventsArgumentsCalledByNameWithoutThemIsLogged) {
    Load(AnnouncerScene(json::object()));
    // The call is only scheduled here, with no delay, and runs in the frame stepped next. The
    // error can't be looked for before that.
    ComponentOf<Receiver>("Other").Invoke("Dropped", 0.0f);
    world_.Step();

    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error,
                                      "'Receiver' method 'Dropped' takes an event's arguments (Vector3, "
                                      "Ref<Transform>) and cannot be called without them"));
    EXPECT_THAT(heard(), testing::IsEmpty());
}

}  // namespace
}  // namespace brenloch::test::scene_test
