// Gives the animator the name scenes use for it and registers the loader of animator controllers (JSON
// files of the content folder, by path), when the platform library is loaded.
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/TextAsset.h"

namespace engine {
namespace {

const bool animationTypesRegistered = [] {
    RegisterType<Animator>("Animator");
    AssetRegistry::Register<AnimatorController>([](const AssetAddress& address) {
        return AnimatorController::Load(ContentFolder::RequireFile(TextAsset::RequirePath(address)));
    });
    return true;
}();

}  // namespace
}  // namespace engine
