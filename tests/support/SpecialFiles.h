#pragma once

#include <filesystem>
#include <vector>

namespace brenloch::test {

// What may stand where a program reads or writes a file and is no regular file: a pipe, a link to a
// device (/dev/full, which takes nothing), a folder.
struct SpecialFile {
    const char* kind;
    // What a refusal says it is.
    const char* reason;
    // Puts one at `file`, which must not exist.
    void (*make)(const std::filesystem::path& file);
};

const std::vector<SpecialFile>& SpecialFiles();

}  // namespace brenloch::test
