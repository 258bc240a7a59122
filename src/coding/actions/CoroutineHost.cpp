/*
 * Keeps one shared host component and routes coroutine starts and stops through it. Run and Stop
 * both go through Instance, which reuses the host held by Current or builds a new one.
 */
#include "src/coding/actions/CoroutineHost.h"

#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {
namespace {

engine::Ref<CoroutineHost>& Current() {
    static engine::ClearedOnReset<engine::Ref<CoroutineHost>> current;
    return *current;
}

}  // namespace

void CoroutineHost::Reflect(engine::TypeBuilder<CoroutineHost>&) {}
ENGINE_REFLECTION(CoroutineHost);

CoroutineHost& CoroutineHost::Instance() {
    // Held by reference, so the assignment below updates the shared slot itself.
    engine::Ref<CoroutineHost>& current = Current();
    if (current == nullptr) {
        auto object = engine::GameObject::Create(kObjectName);
        engine::Object::DontDestroyOnLoad(object.get());
        current = object->AddComponent<CoroutineHost>();
    }
    return *current;
}

engine::CoroutineHandle CoroutineHost::Run(engine::Coroutine routine) {
    return Instance().StartCoroutine(std::move(routine));
}

void CoroutineHost::Stop(const engine::CoroutineHandle& handle) {
    // Testing the handle first keeps an empty one from creating a host just to stop nothing.
    if (handle)
        Instance().StopCoroutine(handle);
}

}  // namespace brenloch
