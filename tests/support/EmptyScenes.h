#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace brenloch::test {

// Empty scenes of given names in a content folder of the test's own, listed in the scene catalogue
// in the order they were added; the content folder in use before comes back when the object goes.
class EmptyScenes {
public:
    EmptyScenes();
    ~EmptyScenes();
    EmptyScenes(const EmptyScenes&) = delete;
    EmptyScenes& operator=(const EmptyScenes&) = delete;

    void Add(const std::string& name);
    // Adds the scene when it is missing and loads it as the active scene, running the frame that loads
    // it; false when it did not load.
    bool Open(const std::string& name);

private:
    TempFolder content_;
    std::filesystem::path previousContent_;
    std::vector<std::string> names_;
};

}  // namespace brenloch::test
