/*
 * Wires the menu's buttons to their actions while it is enabled and picks the scene the player
 * goes on to. Continue reads the checkpoints at the moment of the click and hands the chosen scene
 * to the loader, while the window buttons share SwitchTo. The text of the continue button is
 * worked out on enable, so it does not follow a checkpoint change made while the menu stays up.
 */
#include "src/ui/menus/TitleMenuWindow.h"

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/TMP_Text.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/save/SaveStore.h"
#include "src/ui/menus/MenuSupport.h"

namespace brenloch {

void TitleMenuWindow::Reflect(engine::TypeBuilder<TitleMenuWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("continueButton", &TitleMenuWindow::continueButton)
        .Field("secondButton", &TitleMenuWindow::secondButton)
        .Field("thirdButton", &TitleMenuWindow::thirdButton)
        .Field("fourthButton", &TitleMenuWindow::fourthButton)
        .Field("quitButton", &TitleMenuWindow::quitButton)
        .Method("Continue", &TitleMenuWindow::Continue)
        .Method("OpenSecond", &TitleMenuWindow::OpenSecond)
        .Method("OpenThird", &TitleMenuWindow::OpenThird)
        .Method("OpenFourth", &TitleMenuWindow::OpenFourth)
        .Method("Quit", &TitleMenuWindow::Quit);
}
ENGINE_REFLECTION(TitleMenuWindow);

void TitleMenuWindow::OnEnable() {
    UiWindow::OnEnable();
    listeners_.AddClick(continueButton, ListenerSet::Calling(*this, &TitleMenuWindow::Continue));
    listeners_.AddClick(secondButton, ListenerSet::Calling(*this, &TitleMenuWindow::OpenSecond));
    listeners_.AddClick(thirdButton, ListenerSet::Calling(*this, &TitleMenuWindow::OpenThird));
    listeners_.AddClick(fourthButton, ListenerSet::Calling(*this, &TitleMenuWindow::OpenFourth));
    listeners_.AddClick(quitButton, ListenerSet::Calling(*this, &TitleMenuWindow::Quit));
    ShowContinueLabel();
}

void TitleMenuWindow::OnDisable() {
    listeners_.RemoveAll();
    UiWindow::OnDisable();
}

void TitleMenuWindow::ShowContinueLabel() {
    if (continueButton == nullptr)
        return;
    // Only the presence of a current checkpoint decides the text, whether or not that checkpoint
    // names a scene.
    if (engine::Ref<engine::TMP_Text> label = continueButton->GetComponentInChildren<engine::TMP_Text>(true))
        label->SetText(std::string(SaveStore::GetCurrentCheckpoint() ? kContinueLabel : kNewGameLabel));
}

// Example: the current checkpoint has no scene name and the stored ones are Level2 (not reached),
// one reached without a name, and Level3 (reached); the walk passes the first two and returns
// Level3. With no current checkpoint the stored ones are not looked at.
std::string TitleMenuWindow::ChooseContinueScene() {
    const std::optional<CheckpointRecord> current = SaveStore::GetCurrentCheckpoint();
    if (!current)
        return std::string(kDefaultSceneName);
    // A missing name and an empty one are treated alike, so the dereference below is reached only
    // when the optional holds text.
    if (!current->sceneName.value_or("").empty())
        return *current->sceneName;
    // A reached record without a scene name could not be loaded either, so the walk goes past it.
    for (const CheckpointRecord& record : SaveStore::GetCheckpoints()) {
        if (record.reached && !record.sceneName.value_or("").empty())
            return *record.sceneName;
    }
    return std::string(kDefaultSceneName);
}

void TitleMenuWindow::Continue() {
    PlayClickSound();
    const std::string scene = ChooseContinueScene();
    engine::Ref<SceneLoader> loader = SceneLoader::Instance();
    if (loader == nullptr) {
        engine::Debug::LogError("Title menu finds no scene loader to load '" + scene + "'.", this);
        return;
    }
    // The task is not awaited: Continue returns without waiting for the load to finish.
    loader->LoadScene(scene).Forget();
}

void TitleMenuWindow::SwitchTo(std::string_view windowName) {
    PlayClickSound();
    // This menu closes before the next window is requested, so the two are not asked to be open
    // together.
    Close();
    MenuSupport::OpenWindow(windowName, *this);
}

void TitleMenuWindow::OpenSecond() {
    SwitchTo(kSecondWindowName);
}

void TitleMenuWindow::OpenThird() {
    SwitchTo(kThirdWindowName);
}

void TitleMenuWindow::OpenFourth() {
    SwitchTo(kFourthWindowName);
}

void TitleMenuWindow::Quit() {
    PlayClickSound();
    engine::Application::Quit();
}

}  // namespace brenloch
