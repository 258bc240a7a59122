/*
 * Reads a whole file into a string in pieces of up to 64 KiB, each starting at the number of bytes
 * gathered so far.
 */
#include "platform/core/assets/InputFile.h"

#include "platform/core/assets/InputFileStream.h"

namespace engine {

std::string InputFile::Read(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    const InputFileStream opened(file, maxBytes);
    std::string bytes;
    char buffer[1 << 16];
    while (const std::size_t count = opened.ReadAt(bytes.size(), buffer, sizeof buffer))
        bytes.append(buffer, count);
    return bytes;
}

}  // namespace engine
