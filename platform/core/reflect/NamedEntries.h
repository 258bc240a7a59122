#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A registry's entries (anything with a `name` member), found by name; putting an entry under a name
// that is taken replaces the old one.
template <class Entry>
class NamedEntries {
public:
    void Put(Entry entry) {
        for (Entry& existing : entries_) {
            if (existing.name == entry.name) {
                existing = std::move(entry);
                return;
            }
        }
        entries_.push_back(std::move(entry));
    }

    const Entry* Find(std::string_view name) const {
        for (const Entry& entry : entries_) {
            if (entry.name == name)
                return &entry;
        }
        return nullptr;
    }

    const std::vector<Entry>& All() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
