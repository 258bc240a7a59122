#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionProperty.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace brenloch {

class UiWindow;

// A world panel: a window and a set of objects shown together, registered with the panel registry under
// its key. Holding its action for two seconds closes it; the first close remembers in the save store that
// the panel was seen (a panel shown once then never opens again) and a next panel can follow it.
class HoldClosePanel : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(HoldClosePanel);

    // Appended to the key for the progress entry that marks the panel seen.
    static constexpr std::string_view kSeenSuffix = ".seen";
    static constexpr float kHoldSeconds = 2.0f;
    // Real time from closing until the next panel opens.
    static constexpr float kNextPanelDelaySeconds = 0.2f;

    void OnEnable() override;
    // A registry that wakes after the panel takes it here.
    void Start() override;
    void OnDisable() override;

    // Whether the panel's seen entry is stored and done.
    bool IsDone() const;
    // False, with nothing shown, when the panel was seen and shows only once (or has no window).
    virtual bool Open();
    // False when the window is not open.
    virtual bool Close();
    // Closes through the registry, so the player gets input and camera back.
    void CloseSelf();
    // Opens the panel under the next key through the registry; nothing for an empty key.
    void OpenNext();

    void OnHoldStarted();
    void OnHoldCanceled();

    std::string ProgressId() const;

    engine::Ref<UiWindow> window;
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::string key;
    bool once = true;
    engine::InputActionProperty holdAction;
    bool holdEnabled = false;
    engine::Ref<engine::Image> holdFill;
    std::string nextKey;
    engine::Ref<engine::GameObject> shownOnEnable;
    engine::Ref<engine::GameObject> hiddenOnEnable;

protected:
    virtual void OnOpened() {}
    virtual void OnClosed() {}

private:
    void SetObjectsActive(bool active);
    void ResetFill();
    // False when the scene has no registry (yet).
    bool RegisterWithRegistry();

    ListenerSet listeners_;
};

}  // namespace brenloch
