/*
 * Builds a small content folder with a catalogue and points the engine at it. Each add method
 * makes a catalogue entry and a bundle text, stores the text in the folder or hands it to the
 * content server, and records both in two JSON arrays. The catalogue is then written out from
 * those arrays and reloaded into the scene manager, so an addition is usable as soon as the call
 * returns.
 */
#include "tests/support/foundation/ContentSandbox.h"

#include <filesystem>
#include <fstream>

#include "platform/content/Sha256.h"
#include "platform/core/app/Application.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"

namespace brenloch::test {

ContentSandbox::ContentSandbox() {
    engine::ContentFolder::Use(content_.path());
    engine::Application::SetPersistentDataPath(data_.path().string());
    // Installs an empty catalogue, so the scene manager has this sandbox's catalogue even before
    // anything is added.
    WriteCatalog();
}

// Hashing turns a key with slashes or spaces into a plain file name. Equal keys give equal names
// within a run, so the catalogue entry and the bundle agree on the path without sharing state.
std::string ContentSandbox::ScenePathOf(const std::string& key) {
    return "scenes/" + std::to_string(std::hash<std::string>{}(key)) + ".scene.json";
}

// Local bundles use this name too, under "bundles/". A scene and a prefab therefore need different
// keys, or the later one would replace the earlier one's file.
std::string ContentSandbox::RemoteFileOf(const std::string& key) {
    return std::to_string(std::hash<std::string>{}(key)) + ".bundle.json";
}

std::string ContentSandbox::PrefabPathOf(const std::string& key) {
    return "prefabs/" + std::to_string(std::hash<std::string>{}(key)) + ".prefab.json";
}

std::string ContentSandbox::Bundle(const std::string& path, const nlohmann::json& document) {
    // nlohmann::json reads a brace list of string-first pairs as an object, so "scenes" maps the
    // path to the document. Prefab documents go under "scenes" as well.
    return nlohmann::json{{"scenes", {{path, document}}}, {"padding", std::string(2000, 'p')}}.dump();
}

std::string ContentSandbox::SceneBundle(const std::string& key, const std::string& rootName) {
    // The inner braces make "objects" an array with one object in it, the root.
    return Bundle(ScenePathOf(key), {{"objects", {{{"id", 1}, {"name", rootName}}}}});
}

nlohmann::json ContentSandbox::SceneEntry(const std::string& key) {
    return {{"key", key}, {"path", ScenePathOf(key)}};
}

nlohmann::json ContentSandbox::PrefabEntry(const std::string& key) {
    return {{"key", key}, {"path", PrefabPathOf(key)}, {"type", "GameObject"}};
}

// Links the two lists by a name made from the current count: bundle0, bundle1 and so on. The
// returned reference points into the array and holds only until the next bundle is added.
nlohmann::json& ContentSandbox::AddBundle(nlohmann::json addressable, std::string file) {
    const std::string name = "bundle" + std::to_string(bundles_.size());
    addressable["bundle"] = name;
    addressables_.push_back(std::move(addressable));
    bundles_.push_back({{"name", name}, {"file", std::move(file)}});
    return bundles_.back();
}

void ContentSandbox::AddLocal(const std::string& key, nlohmann::json addressable, const std::string& bytes) {
    const std::string file = "bundles/" + RemoteFileOf(key);
    // The bundle is on disk before the catalogue that names it is loaded.
    Write(file, bytes);
    AddBundle(std::move(addressable), file);
    WriteCatalog();
}

void ContentSandbox::AddRemote(const std::string& key, nlohmann::json addressable, const std::string& bytes,
                               brenloch::test::TestContentServer& server,
                               brenloch::test::TestHttpPacing pacing) {
    // A remote entry has the bare file name, the same one the server is given below.
    nlohmann::json& bundle = AddBundle(std::move(addressable), RemoteFileOf(key));
    bundle["remote"] = true;
    // Size and hash are taken from the very bytes that are served, so a complete download matches
    // its catalogue entry.
    bundle["size"] = bytes.size();
    bundle["sha256"] = engine::Sha256::Of(bytes);
    server.Serve(RemoteFileOf(key), bytes, pacing);
    WriteCatalog();
}

void ContentSandbox::AddLocalScene(const std::string& key, const std::string& rootName) {
    AddLocal(key, SceneEntry(key), SceneBundle(key, rootName));
}

void ContentSandbox::AddRemoteScene(const std::string& key, const std::string& rootName,
                                    brenloch::test::TestContentServer& server,
                                    brenloch::test::TestHttpPacing pacing) {
    AddRemote(key, SceneEntry(key), SceneBundle(key, rootName), server, pacing);
}

void ContentSandbox::AddLocalPrefab(const std::string& key, const nlohmann::json& prefab) {
    AddLocal(key, PrefabEntry(key), Bundle(PrefabPathOf(key), prefab));
}

void ContentSandbox::AddRemotePrefab(const std::string& key, const nlohmann::json& prefab,
                                     brenloch::test::TestContentServer& server,
                                     brenloch::test::TestHttpPacing pacing) {
    AddRemote(key, PrefabEntry(key), Bundle(PrefabPathOf(key), prefab), server, pacing);
}

void ContentSandbox::Write(const std::string& relativePath, const std::string& text) const {
    const auto file = content_.path() / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is flushed
    // before anyone reads the file.
    std::ofstream(file, std::ios::binary) << text;
}

void ContentSandbox::WriteCatalog() const {
    const nlohmann::json catalog = {
        {"scenes", nlohmann::json::array()}, {"bundles", bundles_}, {"addressables", addressables_}};
    Write(engine::SceneCatalog::kFileName, catalog.dump());
    // Loading back from the folder sends the catalogue through the same parsing as a real one.
    engine::SceneManager::SetCatalog(engine::SceneCatalog::Load(content_.path()));
}

}  // namespace brenloch::test
