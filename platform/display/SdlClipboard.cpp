/*
 * Copies text between SDL's clipboard and std::string; a failed write only logs a warning.
 */
#include "platform/display/SdlClipboard.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_stdinc.h>

#include "platform/core/app/Debug.h"

namespace engine {

std::string SdlClipboard::Text() const {
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    // SDL allocated this text, so SDL_free must release it, after the copy.
    SDL_free(text);
    return copy;
}

void SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Debug::LogWarning(std::string("the clipboard could not be written: ") + SDL_GetError());
}

}  // namespace engine
