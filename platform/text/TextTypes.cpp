// Gives the text components the names scenes and prefabs use for them and registers the loader of font
// assets (font files or JSON metrics of the content folder, by path; one that cannot be read gives the
// default font and one error), when the platform library is loaded.
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/TextAsset.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/text/FontAsset.h"
#include "platform/text/RtlText.h"
#include "platform/text/TextMeshProUGUI.h"

namespace engine {
namespace {

const bool textTypesRegistered = [] {
    RegisterType<TMP_Text>("TMP_Text");
    RegisterType<TextMeshProUGUI>("TextMeshProUGUI");
    RegisterType<RtlText>("RtlText");
    RegisterType<FontAsset>("FontAsset");
    AssetRegistry::Register<FontAsset>([](const AssetAddress& address) {
        return FontAsset::LoadOrDefault(ContentFolder::RequireFile(TextAsset::RequirePath(address)));
    });
    return true;
}();

}  // namespace
}  // namespace engine
