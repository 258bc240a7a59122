#pragma once

#include <string>
#include <vector>

namespace brenloch::test {

// What the test characters did, one line per call or event, in order.
using Journal = std::vector<std::string>;

// Notes one scripted component's calls, as "<call> <label>".
struct JournalNotes {
    std::string label;
    Journal* journal = nullptr;

    void Note(const std::string& what) const {
        if (journal != nullptr)
            journal->push_back(what + " " + label);
    }
};

}  // namespace brenloch::test
