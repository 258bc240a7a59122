/*
 * Defines the reflection tables and message handlers of the test components. The strings given to
 * Field and Method are the names scene documents use for fields and listener methods, and
 * RegisterTypes supplies the names used for components, so changing a string can break the JSON in
 * the tests. The message handlers append to one static list in the order they are called.
 */
#include "tests/platform/scene/SceneTestTypes.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/AnimationCurveCodec.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch::test::scene_test {

std::vector<std::string> Journal::entries;

// Waypoint is reflected but not registered: it occurs as a value inside Everything, and its field
// names join the outer one in errors, as in waypoint.label.
void Waypoint::Reflect(engine::TypeBuilder<Waypoint>& type) {
    type.Field("label", &Waypoint::label).Field("point", &Waypoint::point).Field("stops", &Waypoint::stops);
}
ENGINE_REFLECTION(Waypoint);

void Journal::Awake() {
    // The suffix is added only when partner is set, so an Awake that ran before wiring would show
    // up as a missing suffix.
    entries.push_back(name() + ".Awake" + (partner != nullptr ? " partner=" + partner->name() : ""));
}
void Journal::OnEnable() {
    entries.push_back(name() + ".OnEnable");
}
void Journal::Start() {
    entries.push_back(name() + ".Start");
}
void Journal::OnDestroy() {
    entries.push_back(name() + ".OnDestroy");
}

void Journal::Reflect(engine::TypeBuilder<Journal>& type) {
    type.Field("partner", &Journal::partner).Field("total", &Journal::total);
    type.Method("Ping", &Journal::Ping).Method("Add", &Journal::Add);
}
ENGINE_REFLECTION(Journal);

void Everything::Reflect(engine::TypeBuilder<Everything>& type) {
    type.Field("flag", &Everything::flag)
        .Field("count", &Everything::count)
        .Field("speed", &Everything::speed)
        .Field("precise", &Everything::precise)
        .Field("title", &Everything::title)
        .Field("mood", &Everything::mood)
        .Field("v2", &Everything::v2)
        .Field("v3", &Everything::v3)
        .Field("rotation", &Everything::rotation)
        .Field("color", &Everything::color)
        .Field("area", &Everything::area)
        .Field("target", &Everything::target)
        .Field("journal", &Everything::journal)
        .Field("note", &Everything::note)
        .Field("weights", &Everything::weights)
        .Field("targets", &Everything::targets)
        .Field("waypoint", &Everything::waypoint)
        .Field("route", &Everything::route)
        .Field("onUsed", &Everything::onUsed)
        .Field("onScored", &Everything::onScored)
        .Field("ease", &Everything::ease);
}
ENGINE_REFLECTION(Everything);

// Runs again for each test built on SceneFixture, so registering a name twice has to be accepted.
void RegisterTypes() {
    engine::RegisterType<Journal>("Journal");
    engine::RegisterType<Everything>("Everything");
}

}  // namespace brenloch::test::scene_test
