#pragma once

#include <vector>

#include "platform/text/TMP_CharacterInfo.h"
#include "platform/text/TMP_LineInfo.h"

namespace engine {

// The layout of a text: its characters (tags left out) and its lines. An empty text has no line.
struct TMP_TextInfo {
    int characterCount = 0;
    int lineCount = 0;
    std::vector<TMP_CharacterInfo> characterInfo;
    std::vector<TMP_LineInfo> lineInfo;
};

}  // namespace engine
