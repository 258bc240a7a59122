#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// Where a video player sends the sound track of its clip, with the engine's numeric values: nowhere, into
// the audio source set for the track (so the source's volume, mute, 3D settings and mixer group apply),
// straight to the sound output at the track's own volume and mute, or only to the API that reads the
// decoded samples (VideoPlayer::audioStream) and is heard through nothing else.
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };

inline constexpr EnumName<VideoAudioOutputMode> kVideoAudioOutputModeNames[] = {
    {VideoAudioOutputMode::None, "None"},
    {VideoAudioOutputMode::AudioSource, "AudioSource"},
    {VideoAudioOutputMode::Direct, "Direct"},
    {VideoAudioOutputMode::APIOnly, "APIOnly"}};
constexpr std::span<const EnumName<VideoAudioOutputMode>> EnumNames(VideoAudioOutputMode) {
    return kVideoAudioOutputModeNames;
}

}  // namespace engine
