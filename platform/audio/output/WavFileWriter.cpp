/*
 * Streams float stereo samples into a 16-bit PCM WAVE file whose length is unknown until the end.
 * The constructor writes a header with a data size of zero to hold its place, each Append converts
 * and writes one block and counts its bytes, and Finish overwrites the header with the final sizes
 * before committing the file. Errors thrown by the output file are turned into a false or null
 * return with a text.
 */
#include "platform/audio/output/WavFileWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int kFileChannels = 2;
constexpr int kFileBytesPerSample = 2;
constexpr std::uint32_t kWavHeaderBytes = 44;
constexpr float kPcm16FullScale = 32767.0f;

// Lowest byte first, whatever the machine's own byte order: 0x1234 in 2 bytes becomes 0x34, 0x12.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

WavFileWriter::WavFileWriter(const std::filesystem::path& file, int frequency)
    : out_(file, "the sound"), frequency_(frequency) {
    out_.Write(Header(0));
}

std::unique_ptr<WavFileWriter> WavFileWriter::Create(const std::filesystem::path& file, int frequency,
                                                     std::string& error) {
    try {
        // The constructor is private, so std::make_unique cannot reach it.
        return std::unique_ptr<WavFileWriter>(new WavFileWriter(file, frequency));
    } catch (const OutputFile::Error& refused) {
        error = refused.what();
        return nullptr;
    }
}

std::string WavFileWriter::Header(std::uint32_t dataBytes) const {
    std::string header = "RIFF";
    // The RIFF size leaves out its own tag and size field, 8 bytes: 192000 data bytes give 192036.
    PutLittleEndian(header, kWavHeaderBytes - 8 + dataBytes, 4);
    header += "WAVEfmt ";
    PutLittleEndian(header, 16, 4);
    PutLittleEndian(header, 1, 2);  // integer PCM
    PutLittleEndian(header, kFileChannels, 2);
    PutLittleEndian(header, static_cast<std::uint32_t>(frequency_), 4);
    // Bytes per second: 48000 frames of 2 channels at 2 bytes make 192000.
    PutLittleEndian(header, static_cast<std::uint32_t>(frequency_ * kFileChannels * kFileBytesPerSample), 4);
    PutLittleEndian(header, kFileChannels * kFileBytesPerSample, 2);
    PutLittleEndian(header, 8 * kFileBytesPerSample, 2);
    header += "data";
    PutLittleEndian(header, dataBytes, 4);
    return header;
}

bool WavFileWriter::Append(std::span<const float> stereo, std::string& error) {
    block_.clear();
    for (const float sample : stereo) {
        // Clamping comes before the conversion, so a sample of 1.5 becomes 32767 and does not wrap
        // round to a negative value.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kPcm16FullScale));
        PutLittleEndian(block_, static_cast<std::uint16_t>(value), kFileBytesPerSample);
    }
    try {
        out_.Write(block_);
    } catch (const OutputFile::Error& refused) {
        error = refused.what();
        return false;
    }
    // Counted only after the write succeeded, as Finish derives the header's sizes from it.
    dataBytes_ += block_.size();
    return true;
}

bool WavFileWriter::Finish(std::string& error) {
    // The sizes are 32-bit fields: a longer mix keeps its first four gigabytes readable.
    const auto dataBytes = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(dataBytes_, std::numeric_limits<std::uint32_t>::max() - kWavHeaderBytes));
    try {
        // The new header has the same 44 bytes as the first one, so no sample is overwritten.
        out_.WriteAt(0, Header(dataBytes));
        out_.Commit();
    } catch (const OutputFile::Error& refused) {
        error = refused.what();
        return false;
    }
    return true;
}

}  // namespace engine
