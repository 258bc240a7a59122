/*
 * Shows and hides a window with its objects, and closes it once an input action has been held long
 * enough. The fill image's tween doubles as the hold timer: a start runs it, a cancel kills it and
 * its completion calls CloseSelf. That goes to the registry, which finds the panel by key, calls
 * back into Close and then returns the player's controls, a step that a direct Close skips. Close
 * also stores the seen entry that Open consults and schedules the next panel.
 */
#include "src/ui/panels/HoldClosePanel.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/canvas/Image.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/panels/PanelRegistry.h"

namespace brenloch {

void HoldClosePanel::Reflect(engine::TypeBuilder<HoldClosePanel>& type) {
    type.Field("window", &HoldClosePanel::window)
        .Field("objects", &HoldClosePanel::objects)
        .Field("key", &HoldClosePanel::key)
        .Field("once", &HoldClosePanel::once)
        .Field("holdAction", &HoldClosePanel::holdAction)
        .Field("holdEnabled", &HoldClosePanel::holdEnabled)
        .Field("holdFill", &HoldClosePanel::holdFill)
        .Field("nextKey", &HoldClosePanel::nextKey)
        .Field("shownOnEnable", &HoldClosePanel::shownOnEnable)
        .Field("hiddenOnEnable", &HoldClosePanel::hiddenOnEnable)
        .Method("CloseSelf", &HoldClosePanel::CloseSelf)
        .Method("OpenNext", &HoldClosePanel::OpenNext);
}
ENGINE_REFLECTION(HoldClosePanel);

void HoldClosePanel::OnEnable() {
    RegisterWithRegistry();
    if (engine::InputAction* action = holdAction.action())
        action->Enable();
    listeners_.AddAction(holdAction, &ListenerSet::Started,
                         ListenerSet::Calling(*this, &HoldClosePanel::OnHoldStarted));
    listeners_.AddAction(holdAction, &ListenerSet::Canceled,
                         ListenerSet::Calling(*this, &HoldClosePanel::OnHoldCanceled));
    if (hiddenOnEnable != nullptr)
        hiddenOnEnable->SetActive(false);
    if (shownOnEnable != nullptr)
        shownOnEnable->SetActive(true);
}

void HoldClosePanel::Start() {
    if (!RegisterWithRegistry())
        engine::Debug::LogWarning("Panel '" + key + "' finds no panel registry to register with.", this);
}

// Called from both OnEnable and Start, so it has to bear repeats. A key already taken stays with
// the panel that holds it, and the result says only that a registry exists.
bool HoldClosePanel::RegisterWithRegistry() {
    auto registry = PanelRegistry::Instance();
    if (registry == nullptr)
        return false;
    if (registry->Find(key) == nullptr)
        registry->Register(*this);
    return true;
}

void HoldClosePanel::OnDisable() {
    listeners_.RemoveAll();
}

std::string HoldClosePanel::ProgressId() const {
    // The key "intro" gives the entry "intro.seen".
    return key + std::string(kSeenSuffix);
}

bool HoldClosePanel::IsDone() const {
    const auto entry = SaveStore::FindProgressEntry(ProgressId());
    // A missing entry counts as not seen.
    return entry && entry->done;
}

bool HoldClosePanel::Open() {
    if (once && IsDone())
        return false;
    if (window == nullptr) {
        engine::Debug::LogError("Panel '" + key + "' has no window to open.", this);
        return false;
    }
    window->Open();
    SetObjectsActive(true);
    // The hook runs last, so an override finds the window and the objects already shown.
    OnOpened();
    return true;
}

bool HoldClosePanel::Close() {
    // A window that is already closed stops here, so it neither stores progress nor schedules the
    // next panel again.
    if (window == nullptr || !window->isOpen)
        return false;
    // Written for panels that may reopen too; once matters only in Open.
    if (!IsDone())
        SaveStore::SaveProgressEntry(ProgressEntry{ProgressId(), true});
    window->Close();
    SetObjectsActive(false);
    // The delay also keeps the order right: the registry returns the player after this method
    // ends, and only then may the next panel take the player again. Opened directly from here, the
    // next panel would lose its hold at once.
    engine::Tweens::DelayedCall(kNextPanelDelaySeconds, {*this, [self = engine::Ref<HoldClosePanel>(this)] {
                                                             if (self != nullptr)
                                                                 self->OpenNext();
                                                         }});
    // A close from elsewhere in the middle of a hold must stop the fill, or its completion would
    // call CloseSelf again.
    ResetFill();
    OnClosed();
    return true;
}

void HoldClosePanel::CloseSelf() {
    if (auto registry = PanelRegistry::Instance())
        registry->Close(key);
    else
        Close();
}

void HoldClosePanel::OpenNext() {
    if (nextKey.empty())
        return;
    if (auto registry = PanelRegistry::Instance())
        registry->Open(nextKey);
}

void HoldClosePanel::OnHoldStarted() {
    if (!holdEnabled || holdFill == nullptr || window == nullptr || !window->isOpen)
        return;
    engine::UiTweens::FillAmount(*holdFill, 1.0f, kHoldSeconds)
        .OnComplete({*this, [self = engine::Ref<HoldClosePanel>(this)] {
                         if (self != nullptr)
                             self->CloseSelf();
                     }});
}

void HoldClosePanel::OnHoldCanceled() {
    // Progress is not kept: after letting go at 1.5 seconds the next hold needs the full two
    // seconds.
    ResetFill();
}

void HoldClosePanel::ResetFill() {
    if (holdFill == nullptr)
        return;
    // Killed before the reset, as a running tween would overwrite the zero on its next update.
    engine::TweenManager::Main().Kill(holdFill.get());
    holdFill->SetFillAmount(0.0f);
}

void HoldClosePanel::SetObjectsActive(bool active) {
    for (const auto& object : objects) {
        if (object != nullptr)
            object->SetActive(active);
    }
}

}  // namespace brenloch
