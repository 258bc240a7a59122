/*
 * Composes WAV files in memory, well-formed or deliberately inconsistent, for code that reads
 * them. Each call appends one chunk to a shared string and returns the object, so calls chain and
 * their order is the chunk order in the file. Numbers go through one little-endian writer, and the
 * RIFF header is put in front only when the finished bytes are asked for.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace brenloch::test {

// The bytes of a RIFF/WAVE file, chunk by chunk.
class WavBytes {
public:
    // The claimed size is written as given and may differ from the body's length, which lets a
    // test describe a truncated or lying chunk.
    WavBytes& Chunk(const std::string& id, const std::string& body, std::uint32_t claimedSize) {
        chunks_ += id;
        AppendUint(chunks_, claimedSize, 4);
        chunks_ += body;
        // RIFF chunks start at even offsets, so an odd body gets a padding byte that the claimed
        // size does not count.
        if (body.size() % 2 == 1)
            chunks_ += '\0';
        return *this;
    }
    WavBytes& Chunk(const std::string& id, const std::string& body) {
        return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
    }
    WavBytes& Fmt(int encoding, int channels, int frequency, int bitsPerSample) {
        // The consistent block size: 2 channels of 16 bits give 2 * 16 / 8 = 4 bytes.
        return Fmt(encoding, channels, frequency, bitsPerSample, channels * bitsPerSample / 8);
    }
    // A header whose block size may disagree with its channels and sample size.
    WavBytes& Fmt(int encoding, int channels, int frequency, int bitsPerSample, int blockAlign) {
        return Chunk("fmt ", FmtBody(encoding, channels, frequency, bitsPerSample, blockAlign));
    }
    // The extensible form, whose real encoding is the first field of its sub-format.
    WavBytes& FmtExtensible(int subFormat, int channels, int frequency, int bitsPerSample) {
        std::string body = FmtBody(0xFFFE, channels, frequency, bitsPerSample, channels * bitsPerSample / 8);
        // The length of the extension that follows: 2 + 4 + 2 + 14 = 22 bytes, which makes the
        // whole body 16 + 2 + 22 = 40.
        AppendUint(body, 22, 2);
        AppendUint(body, bitsPerSample, 2);
        AppendUint(body, 0, 4);
        AppendUint(body, subFormat, 2);
        body += std::string(14, '\x01');
        return Chunk("fmt ", body);
    }
    WavBytes& Data(std::size_t bytes) { return Chunk("data", std::string(bytes, '\x10')); }
    // Samples of `bytes` bytes each, little-endian, as the data chunk.
    WavBytes& Samples(std::initializer_list<std::uint32_t> values, int bytes) {
        std::string body;
        for (const std::uint32_t value : values)
            AppendUint(body, value, bytes);
        return Chunk("data", body);
    }
    // 16-bit samples in -1..1 as the data chunk.
    WavBytes& Pcm16(const std::vector<float>& samples) {
        // A sample of 0.5 becomes 16383.5, rounds to 16384 (0x4000) and is stored as 00 40. A
        // sample of -1 becomes -32767, whose low two bytes are stored as 01 80.
        std::string body;
        for (const float sample : samples)
            AppendUint(body,
                       static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(sample * 32767.0f))),
                       2);
        return Chunk("data", body);
    }

    std::string str() const {
        std::string file = "RIFF";
        // The RIFF size counts all that follows it, hence 4 more for "WAVE". With a single
        // Data(3), the chunk takes 8 + 3 + 1 = 12 bytes, the size is 16 and the file has 24 bytes.
        AppendUint(file, static_cast<std::uint32_t>(chunks_.size() + 4), 4);
        return file + "WAVE" + chunks_;
    }

private:
    static std::string FmtBody(int encoding, int channels, int frequency, int bitsPerSample, int blockAlign) {
        std::string body;
        AppendUint(body, encoding, 2);
        AppendUint(body, channels, 2);
        AppendUint(body, frequency, 4);
        AppendUint(body, frequency * blockAlign, 4);
        AppendUint(body, blockAlign, 2);
        AppendUint(body, bitsPerSample, 2);
        return body;
    }
    // Writes the low `bytes` bytes, lowest first, and drops the rest: 0x1234 in 2 bytes gives 34
    // 12.
    static void AppendUint(std::string& into, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            into += static_cast<char>((value >> (8 * i)) & 0xFF);
    }

    std::string chunks_;
};

}  // namespace brenloch::test
