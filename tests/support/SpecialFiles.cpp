/*
 * Keeps one table of file kinds with a function to make each, built on the first call and shared
 * afterwards. The lambdas capture nothing, which lets them become plain function pointers. mkfifo
 * reports failure by its return value, so that is turned into an exception.
 */
#include "tests/support/SpecialFiles.h"

#include <sys/stat.h>

#include <stdexcept>
#include <string>

namespace brenloch::test {

const std::vector<SpecialFile>& SpecialFiles() {
    static const std::vector<SpecialFile> files = {
        {"pipe", "it is a pipe",
         [](const std::filesystem::path& file) {
             if (::mkfifo(file.c_str(), 0600) != 0)
                 throw std::runtime_error("cannot make the pipe " + file.string());
         }},
        {"device", "it is a device",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/full", file); }},
        {"folder", "it is a directory",
         [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
    };
    return files;
}

}  // namespace brenloch::test
