#pragma once

#include <memory>
#include <string>

#include "platform/core/assets/Asset.h"

namespace engine {

// A text file of the content folder, referenced by path.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }

    // The loader: reads the file at a path of the content folder; keys are not supported.
    static std::shared_ptr<TextAsset> Load(const AssetAddress& address);
    // The path of an asset that is referenced by path only; throws AssetError for a key.
    static const std::string& RequirePath(const AssetAddress& address);

private:
    std::string text_;
};

}  // namespace engine
