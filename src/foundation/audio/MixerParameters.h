#pragma once

#include <array>
#include <string_view>

namespace brenloch {

// The exposed parameters of the game's audio mixer, each named once here, by the part of the game that
// sets them; a mixer made for the game exposes them all (docs/audio.md gives authors the same list).
struct MixerParameters {
    // The audio manager's volumes, saved in the save store and put back on the mixer at start-up (the
    // in-game volume sliders set them). The music volume's name is also the music sound's name.
    static constexpr std::string_view kMusic = "Music";
    static constexpr std::string_view kEffects = "Effects";
    static constexpr std::string_view kVoices = "Voices";
    static constexpr std::array<std::string_view, 3> kManagerVolumes = {kMusic, kEffects, kVoices};

    // The audio settings screen's four sliders, in decibels, kept in the player preferences under the
    // same names.
    static constexpr std::string_view kMasterVolume = "MasterVolume";
    static constexpr std::string_view kMusicVolume = "MusicVolume";
    static constexpr std::string_view kEffectsVolume = "EffectsVolume";
    static constexpr std::string_view kVoicesVolume = "VoicesVolume";
    static constexpr std::array<std::string_view, 4> kSettingsVolumes = {kMasterVolume, kMusicVolume,
                                                                         kEffectsVolume, kVoicesVolume};

    // Volume stages of the music and effects groups of their own, silenced while a cutscene plays, so
    // the player's volume settings are left as they were.
    static constexpr std::string_view kMusicCutsceneVolume = "MusicCutsceneVolume";
    static constexpr std::string_view kEffectsCutsceneVolume = "EffectsCutsceneVolume";
    static constexpr std::array<std::string_view, 2> kCutsceneVolumes = {kMusicCutsceneVolume,
                                                                         kEffectsCutsceneVolume};

    static constexpr std::array<std::string_view, 9> kAll = {kMusic,
                                                             kEffects,
                                                             kVoices,
                                                             kMasterVolume,
                                                             kMusicVolume,
                                                             kEffectsVolume,
                                                             kVoicesVolume,
                                                             kMusicCutsceneVolume,
                                                             kEffectsCutsceneVolume};
};

}  // namespace brenloch
