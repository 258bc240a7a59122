#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/decoding/DecodedAudio.h"

namespace engine {

// Decodes a whole Ogg Vorbis file held in memory, mono or stereo.
class OggDecoder {
public:
    // Nothing on a damaged or unsupported file, or one cut off in its headers, with the reason in
    // `error`; a file cut off in its sound gives the sound before the cut.
    static std::optional<DecodedAudio> Decode(std::string_view bytes, const DecodedAudio::Limit& limit,
                                              std::string& error);
};

}  // namespace engine
