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
    WriteCatalog();
}

std::string ContentSandbox::ScenePathOf(const std::string& key) {
    return "scenes/" + std::to_string(std::hash<std::string>{}(key)) + ".scene.json";
}

std::string ContentSandbox::RemoteFileOf(const std::string& key) {
    return std::to_string(std::hash<std::string>{}(key)) + ".bundle.json";
}

std::string ContentSandbox::Bundle(const std::string& key, const std::string& rootName) {
    const nlohmann::json scene = {{"objects", {{{"id", 1}, {"name", rootName}}}}};
    return nlohmann::json{{"scenes", {{ScenePathOf(key), scene}}}, {"padding", std::string(2000, 'p')}}
        .dump();
}

nlohmann::json& ContentSandbox::AddBundle(const std::string& key, std::string file) {
    const std::string name = "bundle" + std::to_string(bundles_.size());
    addressables_.push_back({{"key", key}, {"bundle", name}, {"path", ScenePathOf(key)}});
    bundles_.push_back({{"name", name}, {"file", std::move(file)}});
    return bundles_.back();
}

void ContentSandbox::AddLocalScene(const std::string& key, const std::string& rootName) {
    const std::string file = "bundles/" + RemoteFileOf(key);
    Write(file, Bundle(key, rootName));
    AddBundle(key, file);
    WriteCatalog();
}

void ContentSandbox::AddRemoteScene(const std::string& key, const std::string& rootName,
                                    brenloch::test::TestContentServer& server,
                                    brenloch::test::TestHttpPacing pacing) {
    const std::string bytes = Bundle(key, rootName);
    nlohmann::json& bundle = AddBundle(key, RemoteFileOf(key));
    bundle["remote"] = true;
    bundle["size"] = bytes.size();
    bundle["sha256"] = engine::Sha256::Of(bytes);
    server.Serve(RemoteFileOf(key), bytes, pacing);
    WriteCatalog();
}

void ContentSandbox::Write(const std::string& relativePath, const std::string& text) const {
    const auto file = content_.path() / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void ContentSandbox::WriteCatalog() const {
    const nlohmann::json catalog = {
        {"scenes", nlohmann::json::array()}, {"bundles", bundles_}, {"addressables", addressables_}};
    Write(engine::SceneCatalog::kFileName, catalog.dump());
    engine::SceneManager::SetCatalog(engine::SceneCatalog::Load(content_.path()));
}

}  // namespace brenloch::test
