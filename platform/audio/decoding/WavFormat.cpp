/*
 * Turns the header of a WAVE stream into a WavFormat without reading the samples themselves. Read
 * checks the RIFF signature, then walks the chunks from front to back until it has seen both fmt
 * and data, in either order. ParseFmt copies the fmt fields out, and CheckFmt refuses values that
 * the later frame arithmetic could not use. The WAVE data must begin at position zero of the
 * stream, because the walk seeks to absolute offsets.
 */
#include "platform/audio/decoding/WavFormat.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {
namespace {

constexpr int kPcm = 1;
constexpr int kIeeeFloat = 3;
constexpr int kExtensible = 0xFFFE;
constexpr std::int64_t kChunkHeaderSize = 8;
constexpr std::int64_t kMinimumFmtSize = 16;
// An extensible fmt chunk carries its real encoding in the first two bytes of its sub-format.
constexpr std::int64_t kExtensibleFmtSize = 26;
constexpr int kSubFormatOffset = 24;

// Little-endian fields of a chunk, read from an in-memory copy.
std::uint32_t ReadUint(const char* bytes, int count) {
    std::uint32_t value = 0;
    // The highest byte goes in first, so the bytes 44 AC become AC, then AC44, which is 44100.
    // Without the cast a byte above 7F could sign-extend and spoil the upper bits.
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

bool ReadBytes(std::istream& in, char* into, std::int64_t count) {
    return static_cast<bool>(in.read(into, static_cast<std::streamsize>(count)));
}

struct FmtChunk {
    int encoding = 0;
    int channels = 0;
    int frequency = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
};

bool IsSupportedSampleSize(const FmtChunk& fmt) {
    if (fmt.encoding == kIeeeFloat)
        return fmt.bitsPerSample == 32;
    return fmt.bitsPerSample == 8 || fmt.bitsPerSample == 16 || fmt.bitsPerSample == 24 ||
           fmt.bitsPerSample == 32;
}

bool CheckFmt(const FmtChunk& fmt, std::string& error) {
    if (fmt.encoding != kPcm && fmt.encoding != kIeeeFloat) {
        error = "unsupported WAVE encoding " + std::to_string(fmt.encoding);
        return false;
    }
    // A rate too large for int has turned negative in ParseFmt and is refused here too. A positive
    // block size also keeps the division in Read valid.
    if (fmt.channels <= 0 || fmt.frequency <= 0 || fmt.blockAlign <= 0) {
        error = "the fmt chunk gives no channels, sample rate or block size";
        return false;
    }
    if (!IsSupportedSampleSize(fmt)) {
        error = "unsupported sample size of " + std::to_string(fmt.bitsPerSample) + " bits";
        return false;
    }
    // Supported sizes are whole bytes, so the division is exact: 2 channels of 16 bits need a
    // block of 4. Stereo 24-bit samples padded to 8-byte blocks are refused, since 2 * 3 is 6.
    if (fmt.blockAlign != fmt.channels * (fmt.bitsPerSample / 8)) {
        error = "the block size " + std::to_string(fmt.blockAlign) + " does not match " +
                std::to_string(fmt.channels) + " channels of " + std::to_string(fmt.bitsPerSample) + " bits";
        return false;
    }
    return true;
}

bool ParseFmt(std::istream& in, std::int64_t chunkSize, FmtChunk& fmt, std::string& error) {
    if (chunkSize < kMinimumFmtSize) {
        error = "the fmt chunk is too short";
        return false;
    }
    std::array<char, kExtensibleFmtSize> bytes{};
    // A longer chunk is read only as far as the first two bytes of its sub-format; Read seeks past
    // the rest.
    const std::int64_t read = std::min(chunkSize, kExtensibleFmtSize);
    if (!ReadBytes(in, bytes.data(), read)) {
        error = "the fmt chunk is cut off";
        return false;
    }
    fmt.encoding = static_cast<int>(ReadUint(&bytes[0], 2));
    fmt.channels = static_cast<int>(ReadUint(&bytes[2], 2));
    fmt.frequency = static_cast<int>(ReadUint(&bytes[4], 4));
    fmt.blockAlign = static_cast<int>(ReadUint(&bytes[12], 2));
    fmt.bitsPerSample = static_cast<int>(ReadUint(&bytes[14], 2));
    if (fmt.encoding == kExtensible) {
        // Bytes beyond `read` are still zero, so a short extensible chunk has to be refused before
        // its sub-format is looked at.
        if (read < kExtensibleFmtSize) {
            error = "the extensible fmt chunk has no sub-format";
            return false;
        }
        fmt.encoding = static_cast<int>(ReadUint(&bytes[kSubFormatOffset], 2));
    }
    return CheckFmt(fmt, error);
}

}  // namespace

std::optional<WavFormat> WavFormat::Read(std::istream& in, std::int64_t size, std::string& error) {
    std::array<char, 12> riff{};
    if (size < static_cast<std::int64_t>(riff.size()) || !ReadBytes(in, riff.data(), riff.size()) ||
        std::string_view(riff.data(), 4) != "RIFF" || std::string_view(riff.data() + 8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::optional<FmtChunk> fmt;
    std::optional<std::int64_t> dataSize;
    std::int64_t dataOffset = 0;
    std::int64_t at = riff.size();
    while (at + kChunkHeaderSize <= size && !(fmt && dataSize)) {
        std::array<char, kChunkHeaderSize> header{};
        if (!ReadBytes(in, header.data(), kChunkHeaderSize))
            break;
        const std::string_view id(header.data(), 4);
        const std::int64_t chunkSize = ReadUint(&header[4], 4);
        const std::int64_t body = at + kChunkHeaderSize;
        const bool needed = id == "fmt " || id == "data";
        // Only the two needed chunks must fit. Another chunk with an overlong size just pushes
        // `at` past `size`, which ends the loop.
        if (needed && body + chunkSize > size) {
            error = "the " + std::string(id.substr(0, id.find(' '))) + " chunk runs past the end of the file";
            return std::nullopt;
        }
        if (id == "data") {
            dataSize = chunkSize;
            dataOffset = body;
        } else if (id == "fmt ") {
            FmtChunk parsed;
            if (!ParseFmt(in, chunkSize, parsed, error))
                return std::nullopt;
            fmt = parsed;
        }
        // Chunks are padded to an even size.
        at = body + chunkSize + (chunkSize % 2);
        // ParseFmt may stop inside its chunk and a data body is not read at all, so the position
        // is set afresh: a 5-byte body at 20 leads to 26.
        in.clear();
        in.seekg(static_cast<std::streamoff>(at), std::ios::beg);
    }
    if (!fmt || !dataSize) {
        error = fmt ? "the file has no data chunk" : "the file has no fmt chunk";
        return std::nullopt;
    }
    // An incomplete last frame is dropped: 1003 data bytes in blocks of 4 give 250 frames.
    return WavFormat{fmt->encoding == kIeeeFloat ? Encoding::Float : Encoding::Integer,
                     fmt->channels,
                     fmt->frequency,
                     fmt->bitsPerSample,
                     *dataSize / fmt->blockAlign,
                     dataOffset};
}

}  // namespace engine
