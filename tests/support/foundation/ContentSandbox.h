#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/support/TestContentServer.h"

namespace brenloch::test {

// A content folder and a data folder of a test's own, in use while it lives: scenes are added by key,
// each in a bundle of its own, local (in the content folder) or remote (served by a loopback content
// server, with its size and hash in the catalogue). Each scene holds one root object of the given name.
class ContentSandbox {
public:
    ContentSandbox();

    void AddLocalScene(const std::string& key, const std::string& rootName);
    void AddRemoteScene(const std::string& key, const std::string& rootName,
                        brenloch::test::TestContentServer& server,
                        brenloch::test::TestHttpPacing pacing = {});
    // A prefab from its document (objects with their components), in a bundle of its own.
    void AddLocalPrefab(const std::string& key, const nlohmann::json& prefab);
    void AddRemotePrefab(const std::string& key, const nlohmann::json& prefab,
                         brenloch::test::TestContentServer& server,
                         brenloch::test::TestHttpPacing pacing = {});
    // The bundle file a remote scene of this key is served as.
    static std::string RemoteFileOf(const std::string& key);

private:
    // The scene's bundle text, padded so that a download takes several chunks.
    static std::string Bundle(const std::string& path, const nlohmann::json& document);
    static std::string SceneBundle(const std::string& key, const std::string& rootName);
    static std::string ScenePathOf(const std::string& key);
    static std::string PrefabPathOf(const std::string& key);
    nlohmann::json& AddBundle(nlohmann::json addressable, std::string file);
    void AddLocal(const std::string& key, nlohmann::json addressable, const std::string& bytes);
    void AddRemote(const std::string& key, nlohmann::json addressable, const std::string& bytes,
                   brenloch::test::TestContentServer& server, brenloch::test::TestHttpPacing pacing);
    static nlohmann::json SceneEntry(const std::string& key);
    static nlohmann::json PrefabEntry(const std::string& key);
    void Write(const std::string& relativePath, const std::string& text) const;
    void WriteCatalog() const;

    brenloch::test::TempFolder content_;
    brenloch::test::TempFolder data_;
    nlohmann::json bundles_ = nlohmann::json::array();
    nlohmann::json addressables_ = nlohmann::json::array();
};

}  // namespace brenloch::test
