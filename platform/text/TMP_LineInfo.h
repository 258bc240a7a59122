#pragma once

namespace engine {

// One laid-out line: the indexes (into the laid-out characters) of its first and last character, and
// its vertical metrics in the rectangle's local space. A line ending in a line feed holds the line
// feed as its last character; the empty line after a final line feed has first and last index equal
// to the character count and no characters.
struct TMP_LineInfo {
    int characterCount = 0;
    int firstCharacterIndex = 0;
    int lastCharacterIndex = 0;
    float ascender = 0.0f;
    float baseline = 0.0f;
    float descender = 0.0f;
    float width = 0.0f;
};

}  // namespace engine
