#pragma once

#include <functional>
#include <string>

#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "tests/support/EngineWorld.h"

namespace brenloch::test::window_scene {

// A window of type W on a new object with a canvas group (unless withGroup is false); configure runs
// before the window wakes, as scene data would be applied.
template <class W>
engine::Ref<W> MakeWindow(const std::string& name, const std::function<void(W&)>& configure = {},
                          bool withGroup = true) {
    auto object = engine::GameObject::Create(name);
    object->SetActive(false);
    if (withGroup)
        object->AddComponent<engine::CanvasGroup>();
    engine::Ref<W> window = object->AddComponent<W>();
    if (configure)
        configure(*window);
    object->SetActive(true);
    return window;
}

// A component of type C on a new active object, configured before it wakes.
template <class C>
engine::Ref<C> MakeComponent(const std::string& name, const std::function<void(C&)>& configure = {}) {
    auto object = engine::GameObject::Create(name);
    object->SetActive(false);
    engine::Ref<C> component = object->AddComponent<C>();
    if (configure)
        configure(*component);
    object->SetActive(true);
    return component;
}

}  // namespace brenloch::test::window_scene
