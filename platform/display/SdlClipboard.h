#pragma once

#include <string>

#include "platform/input/Clipboard.h"

namespace engine {

// The system's clipboard through SDL, the clipboard of the text fields while it lives.
class SdlClipboard final : public Clipboard::Store {
public:
    SdlClipboard() { Clipboard::Use(this); }
    ~SdlClipboard() override { Clipboard::Use(nullptr); }
    SdlClipboard(const SdlClipboard&) = delete;
    SdlClipboard& operator=(const SdlClipboard&) = delete;

    std::string Text() const override;
    void SetText(const std::string& text) override;
};

}  // namespace engine
