/*
 * Builds on the base fixture's content folder, adding prefabs that can be reached by resource path
 * or by catalogue key. The base constructor runs first and leaves its scene, its town bundle and
 * its own catalogue; this constructor then adds files and writes a new catalogue over that one.
 * Tests therefore see the keys listed here and no longer the base's coast bundle or broken scene.
 */
#pragma once

#include <string>

#include "tests/platform/content/ContentFixture.h"

namespace brenloch::test::content_test {

// Gem and Bad share a local bundle; Star is in the remote one, so loading it needs the server.
inline constexpr const char* kGem = "Parts/Gem";
inline constexpr const char* kStar = "Parts/Star";
inline constexpr const char* kBadPrefab = "Parts/Bad";
inline constexpr const char* kFarFile = "far.bundle.json";

// A prefab document with one root object of that name at that position, scaled (2, 2, 2).
inline json PrefabAt(const std::string& rootName, float x, float y, float z) {
    return {
        {"objects",
         {{{"id", 1},
           {"name", rootName},
           {"transform",
            {{"position", {{"x", x}, {"y", y}, {"z", z}}}, {"scale", {{"x", 2}, {"y", 2}, {"z", 2}}}}}}}}};
}

// The content of ContentFixture plus prefabs: in the resources folder "Blocks/Cube" (at (1, 2, 3)) and
// a broken "Broken"; in the catalogue "Parts/Gem" (at (0, 4, 0)) and a broken "Parts/Bad" in a local
// bundle, and "Parts/Star" (at (5, 0, 0)) in a remote bundle served by the loopback content server.
class PrefabContentFixture : public ContentFixture {
protected:
    PrefabContentFixture() {
        WriteContent("resources/Blocks/Cube.prefab.json", PrefabAt("Cube", 1, 2, 3).dump());
        // Valid JSON whose "objects" is a number instead of a list, so the failure comes from the
        // document's shape and not from its syntax.
        WriteContent("resources/Broken.prefab.json", "{\"objects\": 5}");
        WriteContent("bundles/parts.bundle.json",
                     BundleOf({{"prefabs/Gem.prefab.json", PrefabAt("Gem", 0, 4, 0)},
                               {"prefabs/Bad.prefab.json", {{"no objects", true}}}}));
        // The served bytes and the size and hash in the catalogue below come from the same string.
        // Changing one without the others would make the download disagree with its entry.
        server_.Serve(kFarFile, farBytes_);
        // The town bundle's file was already written by the base constructor, so only its entry is
        // repeated. Entries for prefabs carry "type": "GameObject", while the scene's entry has no
        // type.
        const json catalog = {{"scenes", {{{"name", "Boot"}, {"path", "scenes/Boot.scene.json"}}}},
                              {"bundles",
                               {{{"name", "town"}, {"file", "bundles/town.bundle.json"}},
                                {{"name", "parts"}, {"file", "bundles/parts.bundle.json"}},
                                {{"name", "far"},
                                 {"file", kFarFile},
                                 {"remote", true},
                                 {"size", farBytes_.size()},
                                 {"sha256", engine::Sha256::Of(farBytes_)}}}},
                              {"addressables",
                               {{{"key", kTown}, {"bundle", "town"}, {"path", "scenes/Town.scene.json"}},
                                {{"key", kGem},
                                 {"bundle", "parts"},
                                 {"path", "prefabs/Gem.prefab.json"},
                                 {"type", "GameObject"}},
                                {{"key", kBadPrefab},
                                 {"bundle", "parts"},
                                 {"path", "prefabs/Bad.prefab.json"},
                                 {"type", "GameObject"}},
                                {{"key", kStar},
                                 {"bundle", "far"},
                                 {"path", "prefabs/Star.prefab.json"},
                                 {"type", "GameObject"}}}}};
        WriteContent(engine::SceneCatalog::kFileName, catalog.dump());
        // Loads from disk, so it must follow the write; until then the scene manager still holds
        // the base fixture's catalogue.
        engine::SceneManager::SetCatalog(engine::SceneCatalog::Load(content_.path()));
    }

    // Prefabs sit under "scenes" in a bundle, just as scene documents do. The padding takes the
    // file past 6000 bytes. As a member it is ready before the constructor body uses it.
    const std::string farBytes_ = json{
        {"scenes", {{"prefabs/Star.prefab.json", PrefabAt("Star", 5, 0, 0)}}},
        {"padding",
         std::string(6000, 'p')}}.dump();
};

}  // namespace brenloch::test::content_test
