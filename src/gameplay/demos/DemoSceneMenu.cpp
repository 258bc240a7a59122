/*
 * Toggles four canvases by key and loads the numbered demo scenes by name. One table ties each key
 * to a canvas object and a hidden flag, and Update walks it every frame. The load operations are
 * generated by Reflect; the registered method name and the loaded scene name both go through
 * SceneName, so they cannot drift apart.
 */
#include "src/gameplay/demos/DemoSceneMenu.h"

#include <array>
#include <utility>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/input/legacy/Input.h"
#include "platform/ui/canvas/Canvas.h"

namespace brenloch {

namespace {

struct DemoSceneMenuToggle {
    engine::KeyCode key;
    const char* canvasObject;
    bool DemoSceneMenu::*hidden;
};

// The flags are member pointers, so one constant table serves whichever menu instance Update runs
// on.
constexpr std::array<DemoSceneMenuToggle, 4> kDemoSceneMenuToggles = {{
    {engine::KeyCode::L, "MenuCanvas", &DemoSceneMenu::menuHidden},
    {engine::KeyCode::J, "InfoCanvas", &DemoSceneMenu::infoHidden},
    {engine::KeyCode::H, "HelpCanvas", &DemoSceneMenu::helpHidden},
    {engine::KeyCode::K, "ControlsCanvas", &DemoSceneMenu::controlsHidden},
}};

constexpr const char* kDemoScenePrefix = "EffectsDemo";

}  // namespace

void DemoSceneMenu::Reflect(engine::TypeBuilder<DemoSceneMenu>& type) {
    type.Field("menuHidden", &DemoSceneMenu::menuHidden)
        .Field("infoHidden", &DemoSceneMenu::infoHidden)
        .Field("helpHidden", &DemoSceneMenu::helpHidden)
        .Field("controlsHidden", &DemoSceneMenu::controlsHidden);
    // The index is a template argument, so a compile-time sequence expands to one registration for
    // each of LoadDemoScene<0> to LoadDemoScene<30>.
    [&type]<int... Index>(std::integer_sequence<int, Index...>) {
        (type.Method(LoadMethodName(Index), &DemoSceneMenu::LoadDemoScene<Index>), ...);
    }
    (std::make_integer_sequence<int, kSceneCount>{});
}
ENGINE_REFLECTION(DemoSceneMenu);

std::string DemoSceneMenu::SceneName(int index) {
    const int number = index + 1;
    // Index 8 gives "EffectsDemo09" and index 9 gives "EffectsDemo10", with no padding from two
    // digits on.
    return kDemoScenePrefix + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

std::string DemoSceneMenu::LoadMethodName(int index) {
    return "Load" + SceneName(index);
}

void DemoSceneMenu::LoadScene(int index) {
    engine::SceneManager::LoadScene(SceneName(index), engine::LoadSceneMode::Single);
}

void DemoSceneMenu::Update() {
    for (const DemoSceneMenuToggle& toggle : kDemoSceneMenuToggles) {
        if (!engine::Input::GetKeyDown(toggle.key))
            continue;
        bool& hidden = this->*toggle.hidden;
        // The canvas's new enabled state equals the old hidden state: a hidden canvas (true)
        // becomes enabled (true).
        const bool wasHidden = hidden;
        hidden = !hidden;
        const engine::Ref<engine::GameObject> holder = engine::GameObject::Find(toggle.canvasObject);
        if (const auto canvas = holder != nullptr ? holder->GetComponent<engine::Canvas>() : nullptr)
            canvas->SetEnabled(wasHidden);
    }
}

}  // namespace brenloch
