#include "platform/audio/output/WavFileWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int kFileChannels = 2;
constexpr int kFileBytesPerSample = 2;
constexpr std::uint32_t kWavHeaderBytes = 44;
constexpr float kPcm16FullScale = 32767.0f;

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

WavFileWriter::WavFileWriter(std::ofstream out, std::filesystem::path file)
    : out_(std::move(out)), file_(std::move(file)) {}

std::unique_ptr<WavFileWriter> WavFileWriter::Create(const std::filesystem::path& file, int frequency,
                                                     std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write '" + file.string() + "'";
        return nullptr;
    }
    std::unique_ptr<WavFileWriter> writer(new WavFileWriter(std::move(out), file));
    writer->frequency_ = frequency;
    writer->WriteHeader(frequency, 0);
    return writer;
}

void WavFileWriter::WriteHeader(int frequency, std::uint32_t dataBytes) {
    out_.write("RIFF", 4);
    PutLittleEndian(out_, kWavHeaderBytes - 8 + dataBytes, 4);
    out_.write("WAVEfmt ", 8);
    PutLittleEndian(out_, 16, 4);
    PutLittleEndian(out_, 1, 2);  // integer PCM
    PutLittleEndian(out_, kFileChannels, 2);
    PutLittleEndian(out_, static_cast<std::uint32_t>(frequency), 4);
    PutLittleEndian(out_, static_cast<std::uint32_t>(frequency * kFileChannels * kFileBytesPerSample), 4);
    PutLittleEndian(out_, kFileChannels * kFileBytesPerSample, 2);
    PutLittleEndian(out_, 8 * kFileBytesPerSample, 2);
    out_.write("data", 4);
    PutLittleEndian(out_, dataBytes, 4);
}

void WavFileWriter::Append(std::span<const float> stereo) {
    for (const float sample : stereo) {
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kPcm16FullScale));
        PutLittleEndian(out_, static_cast<std::uint16_t>(value), kFileBytesPerSample);
    }
    dataBytes_ += stereo.size() * kFileBytesPerSample;
}

bool WavFileWriter::Finish(std::string& error) {
    // The sizes are 32-bit fields: a longer mix keeps its first four gigabytes readable.
    const auto dataBytes = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(dataBytes_, std::numeric_limits<std::uint32_t>::max() - kWavHeaderBytes));
    out_.seekp(0);
    WriteHeader(frequency_, dataBytes);
    out_.close();
    if (out_.fail()) {
        error = "could not finish writing '" + file_.string() + "'";
        return false;
    }
    return true;
}

}  // namespace engine
