/*
 * Picks the first scene from the saved guest mode and starts loading it without waiting for the
 * load to end.
 */
#include "foundation/StartupScene.h"

#include "foundation/LaunchState.h"
#include "foundation/SaveStore.h"
#include "foundation/SceneLoader.h"

namespace brenloch {

void StartupScene::Reflect(engine::TypeBuilder<StartupScene>& type) {
    type.Field("guestSceneName", &StartupScene::guestSceneName)
        .Field("accountSceneName", &StartupScene::accountSceneName);
}

void StartupScene::Start() {
    if (SaveStore::IsGuestMode()) {
        // Set before the load begins, so the guest scene already finds the flag in place.
        LaunchState::StartedAsGuest = true;
        SceneLoader::Instance()->LoadScene(guestSceneName).Forget();
        return;
    }
    SceneLoader::Instance()->LoadScene(accountSceneName).Forget();
}

}  // namespace brenloch
