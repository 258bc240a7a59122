// Gives the audio components the names scenes use for them and registers the loaders of clips, mixers
// and mixer groups, when the platform library is loaded. A mixer group's address is its mixer's path,
// '#' and the group's path within the mixer, whole or from its end ("audio/Main.mixer.json#Master/Music",
// "audio/Main.mixer.json#Music").
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/TextAsset.h"

namespace engine {
namespace {

template <class T>
Ref<T> LoadFromContent(const AssetAddress& address) {
    return T::Load(ContentFolder::RequireFile(TextAsset::RequirePath(address)));
}

bool NamesGroup(const AudioMixerGroup& group, const std::string& path) {
    const std::string& full = group.path();
    return full == path || (full.size() > path.size() && full.ends_with("/" + path));
}

Ref<AudioMixerGroup> LoadGroup(const AssetAddress& address) {
    const std::string& text = TextAsset::RequirePath(address);
    const auto separator = text.find('#');
    if (separator == std::string::npos)
        throw AssetError("a mixer group address is the mixer's path, '#' and the group's path, not '" + text +
                         "'");
    const std::string groupPath = text.substr(separator + 1);
    const Ref<AudioMixer> mixer =
        AssetRegistry::LoadObject<AudioMixer>(AssetAddress::Path(text.substr(0, separator)));
    for (const auto& group : mixer->FindMatchingGroups(groupPath)) {
        if (NamesGroup(*group, groupPath))
            return group;
    }
    throw AssetError("the mixer '" + mixer->name() + "' has no group '" + groupPath + "'");
}

const bool audioTypesRegistered = [] {
    RegisterType<AudioSource>("AudioSource");
    RegisterType<AudioListener>("AudioListener");
    AssetRegistry::RegisterObject<AudioClip>(LoadFromContent<AudioClip>);
    AssetRegistry::RegisterObject<AudioMixer>(LoadFromContent<AudioMixer>);
    AssetRegistry::RegisterObject<AudioMixerGroup>(LoadGroup);
    return true;
}();

}  // namespace
}  // namespace engine
