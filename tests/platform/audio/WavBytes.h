/*
 * Builds the bytes of a sound file in memory by appending chunks, with calls chained in file
 * order, and puts the RIFF header in front when str is called.
 */
#pragma once

#include <cstdint>
#include <string>

// The bytes of a RIFF/WAVE file, chunk by chunk.
class WavBytes {
public:
    // The claimed size is written as given, so it may disagree with the body. An odd body gets a
    // padding byte that the size does not count.
    WavBytes& Chunk(const std::string& id, const std::string& body, std::uint32_t claimedSize) {
        chunks_ += id;
        AppendUint(chunks_, claimedSize, 4);
        chunks_ += body;
        if (body.size() % 2 == 1)
            chunks_ += '\0';
        return *this;
    }
    WavBytes& Chunk(const std::string& id, const std::string& body) {
        return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
    }
    WavBytes& Fmt(int encoding, int channels, int frequency, int bitsPerSample) {
        // Bytes per sample frame: 1 channel of 16 bits gives 2, so 8000 Hz makes 16000 bytes a
        // second.
        const int blockAlign = channels * bitsPerSample / 8;
        std::string body;
        AppendUint(body, encoding, 2);
        AppendUint(body, channels, 2);
        AppendUint(body, frequency, 4);
        AppendUint(body, frequency * blockAlign, 4);
        AppendUint(body, blockAlign, 2);
        AppendUint(body, bitsPerSample, 2);
        return Chunk("fmt ", body);
    }
    WavBytes& Data(std::size_t bytes) { return Chunk("data", std::string(bytes, '\x10')); }

    std::string str() const {
        std::string file = "RIFF";
        // The 4 counts the "WAVE" tag.
        AppendUint(file, static_cast<std::uint32_t>(chunks_.size() + 4), 4);
        return file + "WAVE" + chunks_;
    }

private:
    // Lowest byte first.
    static void AppendUint(std::string& into, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            into += static_cast<char>((value >> (8 * i)) & 0xFF);
    }

    std::string chunks_;
};
