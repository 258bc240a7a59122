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
    // The bundle file a remote scene of this key is served as.
    static std::string RemoteFileOf(const std::string& key);

private:
    // The scene's bundle text, padded so that a download takes several chunks.
    static std::string Bundle(const std::string& key, const std::string& rootName);
    static std::string ScenePathOf(const std::string& key);
    nlohmann::json& AddBundle(const std::string& key, std::string file);
    void Write(const std::string& relativePath, const std::string& text) const;
    void WriteCatalog() const;

    brenloch::test::TempFolder content_;
    brenloch::test::TempFolder data_;
    nlohmann::json bundles_ = nlohmann::json::array();
    nlohmann::json addressables_ = nlohmann::json::array();
};

}  // namespace brenloch::test
