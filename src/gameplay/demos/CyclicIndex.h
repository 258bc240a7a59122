#pragma once

namespace brenloch {

// Browsing a list of `count` entries: the index after `current`, 0 after the last (or from outside the
// list).
inline int NextIndex(int current, int count) {
    return current < 0 || current + 1 >= count ? 0 : current + 1;
}

// The index before `current`, the last before 0 (or from outside the list).
inline int PreviousIndex(int current, int count) {
    return current <= 0 || current > count ? count - 1 : current - 1;
}

}  // namespace brenloch
