/*
 * Routes clipboard text to the store in use, or to one in memory when none is set. The choice is
 * made on each call, so Use takes effect at once. No text is copied between stores on a switch.
 */
#include "platform/input/Clipboard.h"

namespace engine {

namespace {

class MemoryClipboard final : public Clipboard::Store {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

MemoryClipboard& Memory() {
    static MemoryClipboard memory;
    return memory;
}

Clipboard::Store*& Current() {
    static Clipboard::Store* store = nullptr;
    return store;
}

Clipboard::Store& Active() {
    Clipboard::Store* store = Current();
    return store != nullptr ? *store : Memory();
}

}  // namespace

std::string Clipboard::text() {
    return Active().Text();
}

void Clipboard::SetText(const std::string& text) {
    Active().SetText(text);
}

// The pointer is kept without ownership, so the store must outlive its use here; pass null before
// destroying it.
void Clipboard::Use(Store* store) {
    Current() = store;
}

}  // namespace engine
