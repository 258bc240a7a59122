#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// What the renderer's device copies share: a stream buffer refilled every frame, grown only when a
// frame needs more, and caches that drop what was not used for a while.
class GlKept {
public:
    // Fills the array buffer `buffer` with `bytes` of `data`, making its storage larger first when
    // `capacityBytes` falls short.
    static void FillStreamBuffer(unsigned buffer, std::size_t& capacityBytes, const void* data,
                                 std::size_t bytes);

    // Releases and removes the entries (with a lastUsedFrame) not used since `oldestKeptFrame`.
    template <class Entries, class Release>
    static void DropUnusedSince(Entries& entries, std::uint64_t oldestKeptFrame, Release release) {
        for (auto entry = entries.begin(); entry != entries.end();) {
            if (entry->second.lastUsedFrame >= oldestKeptFrame) {
                ++entry;
                continue;
            }
            release(entry->second);
            entry = entries.erase(entry);
        }
    }
};

}  // namespace engine
