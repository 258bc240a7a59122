#pragma once

#include <string>

namespace engine {
class TMP_Text;
}

namespace brenloch::test {

// The characters a text component lays out, as the player sees them: tags it interprets left out.
std::string ShownText(engine::TMP_Text& text);

}  // namespace brenloch::test
