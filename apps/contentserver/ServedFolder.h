#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/assets/InputFileStream.h"

// The folder the content server serves. A request gets a file only when the file's real path, every
// link followed, lies inside the folder and it is a regular file; a link out of the folder, a pipe, a
// device or a folder is refused without being opened for reading, so neither a link nor a special
// file can leak other files or hold a worker. A path that leads outside the folder gets the same 404
// as a missing file, so answers tell nothing about what lies outside. A served file is opened, not
// read: its bytes go out piece by piece.
class ServedFolder {
public:
    struct Answer {
        int status;
        // The file to send when served; else the refusal's short text.
        std::shared_ptr<const engine::InputFileStream> file;
        std::string body;
        // Why a request was not served, for the server's log; empty when it was.
        std::string reason;
    };

    // Throws std::filesystem::filesystem_error when the folder does not exist.
    explicit ServedFolder(const std::filesystem::path& root);

    const std::filesystem::path& root() const { return root_; }

    // The answer to a request for `requestPath`, the decoded path of the request ("/a/b.json").
    Answer Lookup(std::string_view requestPath) const;

private:
    bool Contains(const std::filesystem::path& file) const;

    std::filesystem::path root_;
};
