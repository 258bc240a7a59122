/*
 * Declares the components, record and enum that scene tests load from JSON. Journal makes the
 * order of engine messages visible through a list shared by all instances, and Everything collects
 * the field types whose reading and failures are tested. RegisterTypes must run before a document
 * names either component.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/assets/TextAsset.h"
#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/math/AnimationCurve.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch::test::scene_test {

enum class Mood { Calm, Angry };
inline constexpr engine::EnumName<Mood> kMoodNames[] = {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}};
// The argument is unused; its type alone selects this overload. The returned span stays valid
// because it views an array with static storage.
constexpr std::span<const engine::EnumName<Mood>> EnumNames(Mood) {
    return kMoodNames;
}

struct Waypoint {
    std::string label;
    engine::Vector3 point;
    std::vector<int> stops;

    ENGINE_REFLECTED(Waypoint);
};

// Writes its messages, with whether its partner was wired, into a shared journal.
class Journal : public engine::MonoBehaviour {
public:
    // Static, so it outlasts objects and worlds; SceneFixture empties it before each test.
    static std::vector<std::string> entries;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    // Ping takes nothing and Add takes an int, matching the arguments of onUsed and onScored.
    void Ping() { entries.push_back(name() + ".Ping"); }
    void Add(int amount) { total += amount; }

    engine::Ref<Journal> partner;
    int total = 0;

    ENGINE_REFLECTED(Journal);
};

// A field of every serialized kind.
class Everything : public engine::MonoBehaviour {
public:
    bool flag = false;
    // A field that fails to load keeps its initial value, which is why a test expects 0 here after
    // bad input.
    int count = 0;
    float speed = 0.0f;
    double precise = 0.0;
    std::string title;
    Mood mood = Mood::Calm;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Quaternion rotation;
    engine::Color color;
    engine::Rect area;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Journal> journal;
    std::shared_ptr<engine::TextAsset> note;
    std::vector<float> weights;
    std::vector<engine::Ref<engine::GameObject>> targets;
    Waypoint waypoint;
    std::vector<Waypoint> route;
    engine::ListenerEvent<> onUsed;
    engine::ListenerEvent<int> onScored;
    engine::AnimationCurve ease;

    ENGINE_REFLECTED(Everything);
};

// Registers the types above under their names.
void RegisterTypes();

}  // namespace brenloch::test::scene_test
