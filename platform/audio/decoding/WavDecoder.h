#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/decoding/DecodedAudio.h"

namespace engine {

// Decodes a whole RIFF/WAVE file held in memory (WavFormat tells which ones).
class WavDecoder {
public:
    // Nothing on a damaged or unsupported file, with the reason in `error`.
    static std::optional<DecodedAudio> Decode(std::string_view bytes, const DecodedAudio::Limit& limit,
                                              std::string& error);
};

}  // namespace engine
