/*
 * Builds a small machine around an action under test and turns its arrays and log into plain
 * values that a test can compare. The array helpers create a variable and hand back a setting
 * bound to it, while Event wires an exit from the start state, so the active state later tells
 * which event was sent. Actions and events belong before the first step, which enters the start
 * state.
 */
#include "tests/src/coding/actions/ActionMachine.h"

#include "src/coding/actions/ArrayValues.h"

namespace brenloch::test {

// run_ keeps pointing at this state while Event adds more, so adding a state must not move the
// ones already there.
ActionMachine::ActionMachine(const std::string& ownerName) {
    owner_ = engine::GameObject::Create(ownerName);
    component_ = owner_->AddComponent<engine::FsmComponent>();
    machine().SetName("Machine");
    run_ = &machine().AddState("Run");
    machine().SetStartState("Run");
}

engine::FsmArray ActionMachine::Array(const std::string& name, engine::FsmKind elementKind,
                                      std::vector<engine::FsmValue> values) {
    variables().AddArray(name, elementKind).values = std::move(values);
    return variables().GetFsmArray(name);
}

engine::FsmArray ActionMachine::Objects(const std::string& name,
                                        const std::vector<engine::Ref<engine::GameObject>>& objects) {
    return Array(name, engine::FsmKind::GameObject, {objects.begin(), objects.end()});
}

engine::FsmArray ActionMachine::Texts(const std::string& name, const std::vector<std::string>& texts) {
    return Array(name, engine::FsmKind::String, {texts.begin(), texts.end()});
}

// Asking twice for one name reuses its state but adds the transition again.
engine::FsmEvent ActionMachine::Event(const std::string& name) {
    machine().AddEvent(name);
    if (machine().FindState(name) == nullptr)
        machine().AddState(name);
    run_->AddTransition(name, name);
    return engine::FsmEvent{name};
}

std::vector<std::string> TextsOf(const engine::FsmArray& array) {
    std::vector<std::string> texts;
    for (const engine::FsmValue& value : array.Values())
        texts.push_back(ArrayValues::TextOf(value).value_or("<none>"));
    return texts;
}

std::vector<std::string> NamesOf(const engine::FsmArray& array) {
    std::vector<std::string> names;
    for (const engine::FsmValue& value : array.Values()) {
        const engine::Ref<engine::GameObject> object = ArrayValues::ObjectOf(value);
        names.push_back(object != nullptr ? object->name() : "<none>");
    }
    return names;
}

// An element without an int value reads -999, so it keeps its place in the list instead of
// shifting the ones after it.
std::vector<int> IntsOf(const engine::FsmArray& array) {
    std::vector<int> numbers;
    for (const engine::FsmValue& value : array.Values())
        numbers.push_back(ArrayValues::IntOf(value).value_or(-999));
    return numbers;
}

// An empty fragment is found in every message, so it counts all entries of that level.
int CountLogged(const engine::LogCapture& log, engine::LogLevel level, std::string_view fragment) {
    int count = 0;
    for (const engine::LogEntry& entry : log.entries())
        count += entry.level == level && entry.message.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

engine::Ref<engine::GameObject> MakeObject(const std::string& name, engine::GameObject* parent,
                                           const std::string& tag) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
    if (parent != nullptr)
        object->transform().SetParent(&parent->transform(), false);
    object->SetTag(tag);
    return object;
}

}  // namespace brenloch::test
