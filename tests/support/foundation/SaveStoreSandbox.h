#pragma once

#include <string>

#include "tests/support/TempFolder.h"

namespace brenloch::test {

// Gives a test an empty player-preference store in a temporary folder and the installation settings of
// the tests (save-store key and IV, check templates, a backend address where nothing listens, a short
// request time-out and a reply limit of 1 MiB), and a
// fresh save store; on destruction it wipes the preferences and resets the save store again.
class SaveStoreSandbox {
public:
    SaveStoreSandbox();
    ~SaveStoreSandbox();
    SaveStoreSandbox(const SaveStoreSandbox&) = delete;
    SaveStoreSandbox& operator=(const SaveStoreSandbox&) = delete;

    static const char* kKey;
    static const char* kIv;
    // The largest backend reply the test settings allow.
    static constexpr int kReplyMaxBytes = 1 << 20;
    // Template of level n: the letter 'a' + n - 1 followed by the alphabet, 40 characters.
    static std::string CheckTemplate(int level);

    // Installs the test settings with the given backend address.
    static void ConfigureSettings(const std::string& backendUrl);

private:
    brenloch::test::TempFolder folder_;
};

}  // namespace brenloch::test
