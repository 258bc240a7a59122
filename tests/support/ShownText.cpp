/*
 * Rebuilds the string by appending each character of the component's layout as UTF-8, in the order
 * it is stored.
 */
#include "tests/support/ShownText.h"

#include "platform/text/TMP_Text.h"
#include "platform/text/Utf8.h"

namespace brenloch::test {

std::string ShownText(engine::TMP_Text& text) {
    std::string shown;
    for (const engine::TMP_CharacterInfo& character : text.textInfo().characterInfo)
        engine::Utf8::Append(shown, character.character);
    return shown;
}

}  // namespace brenloch::test
