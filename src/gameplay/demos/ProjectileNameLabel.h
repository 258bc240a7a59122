#pragma once

#include <string>

#include "platform/core/math/Rect.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace brenloch {

class ClickFireDemo;

// Shows the name of the launcher's chosen projectile (the name of its flight effect) and knows where
// the launcher's two on-screen buttons sit.
class ProjectileNameLabel : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ProjectileNameLabel);

    // The launcher's object.
    static constexpr const char* kLauncherObjectName = "Launcher";
    // The text under the label root.
    static constexpr const char* kTextPath = "Panel/Name";

    void Start() override;
    void Update() override;

    // Takes the name of the launcher's chosen projectile; without a launcher nothing changes.
    void Refresh();
    // Whether the mouse is over the button rectangle or over the same rectangle moved right by the offset.
    // The rectangle is in pixels from the top-left corner; its left and top edges are inside, its right
    // and bottom edges outside.
    bool IsPointerOverButtons() const;

    const std::string& shownName() const { return name_; }

    engine::Ref<engine::GameObject> labelRoot;
    engine::Rect buttonRect;
    // How far right of the first button the second one sits, in pixels.
    float secondButtonOffset = 0.0f;

private:
    void ShowName() const;

    engine::Ref<ClickFireDemo> launcher_;
    engine::Ref<engine::Text> text_;
    std::string name_;
};

}  // namespace brenloch
