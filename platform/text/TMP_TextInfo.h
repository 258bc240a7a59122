#pragma once

#include <vector>

#include "platform/text/TMP_CharacterInfo.h"
#include "platform/text/TMP_LineInfo.h"

namespace engine {

// The layout of a text: its characters (tags left out) and its lines, and the number of pages its lines
// fill in the page overflow mode (1 in the others). An empty text has no line.
struct TMP_TextInfo {
    int characterCount = 0;
    int lineCount = 0;
    int pageCount = 1;
    std::vector<TMP_CharacterInfo> characterInfo;
    std::vector<TMP_LineInfo> lineInfo;
};

}  // namespace engine
