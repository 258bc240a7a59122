#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// The demo scenes' menu: its buttons load the demo scenes, and the keys L, J, H and K hide and show
// the menu, information, help and controls canvases in turn.
class DemoSceneMenu : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(DemoSceneMenu);

    static constexpr int kSceneCount = 31;

    // The demo scene of that index (0-based): "EffectsDemo01" to "EffectsDemo31".
    static std::string SceneName(int index);
    // The button operation that loads it: "LoadEffectsDemo01" and on.
    static std::string LoadMethodName(int index);

    void Update() override;

    // One operation per demo scene, for the buttons (named by LoadMethodName).
    template <int Index>
    void LoadDemoScene() {
        LoadScene(Index);
    }

    // Whether each canvas is hidden by its key.
    bool menuHidden = false;
    bool infoHidden = false;
    bool helpHidden = false;
    bool controlsHidden = false;

private:
    static void LoadScene(int index);
};

}  // namespace brenloch
