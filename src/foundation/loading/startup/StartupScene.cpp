/*
 * Picks the first real scene from the saved login state: it drops an unsendable token, asks
 * whether the player is a guest, then requests one load. Neither load is awaited, so Start returns
 * while the scene is still loading.
 */
#include "src/foundation/loading/startup/StartupScene.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/loading/startup/LaunchState.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/save/SaveStore.h"

namespace brenloch {

void StartupScene::Reflect(engine::TypeBuilder<StartupScene>& type) {
    type.Field("guestSceneName", &StartupScene::guestSceneName)
        .Field("accountSceneName", &StartupScene::accountSceneName);
}
ENGINE_REFLECTION(StartupScene);

void StartupScene::Start() {
    SaveStore::DropUnsendableToken();
    if (SaveStore::IsGuestMode()) {
        // Set before the load is requested, so code in the guest scene can already read it.
        LaunchState::StartedAsGuest = true;
        SceneLoader::Instance()->LoadScene(guestSceneName).Forget();
        return;
    }
    SceneLoader::Instance()->LoadScene(accountSceneName).Forget();
}

}  // namespace brenloch
