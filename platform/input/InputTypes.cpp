// Registers the loader of input actions assets (JSON files of the content folder, by path), when the
// platform library is loaded.
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/TextAsset.h"
#include "platform/input/actions/InputActionAsset.h"

namespace engine {
namespace {

const bool inputTypesRegistered = [] {
    AssetRegistry::Register<InputActionAsset>([](const AssetAddress& address) {
        return InputActionAsset::Load(ContentFolder::RequireFile(TextAsset::RequirePath(address)));
    });
    return true;
}();

}  // namespace
}  // namespace engine
