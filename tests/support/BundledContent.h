#pragma once

#include <filesystem>

#include "platform/core/scene/SceneCatalog.h"

namespace brenloch::test {

// The game's bundled content in use while it lives, as the player sets it up: the game's types by the
// names scenes use, the content folder, its layers and its scene catalogue. The content folder, the
// layers and the catalogue in use before come back when it goes.
class BundledContent {
public:
    BundledContent();
    ~BundledContent();
    BundledContent(const BundledContent&) = delete;
    BundledContent& operator=(const BundledContent&) = delete;

    static std::filesystem::path Folder();

private:
    std::filesystem::path previousContent_;
    engine::SceneCatalog previousCatalog_;
};

}  // namespace brenloch::test
