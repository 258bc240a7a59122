#pragma once

#include <filesystem>
#include <string>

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
    // Loads a scene of a bundle of the source tree (content/bundles/..., content-server/...) into the
    // active scene, as the bundle holds it.
    static void LoadScene(const std::string& bundleFile, const std::string& scenePath);

private:
    std::filesystem::path previousContent_;
    engine::SceneCatalog previousCatalog_;
};

}  // namespace brenloch::test
