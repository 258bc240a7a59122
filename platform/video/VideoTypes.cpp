// Gives the video player the name scenes use for it and registers the loader of video clips, whose
// address is the path of their descriptor in the content folder ("video/Intro.video.json").
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/TextAsset.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"

namespace engine {
namespace {

Ref<VideoClip> LoadClip(const AssetAddress& address) {
    return VideoClip::Load(ContentFolder::RequireFile(TextAsset::RequirePath(address)));
}

const bool videoTypesRegistered = [] {
    RegisterType<VideoPlayer>("VideoPlayer");
    AssetRegistry::RegisterObject<VideoClip>(LoadClip);
    return true;
}();

}  // namespace
}  // namespace engine
