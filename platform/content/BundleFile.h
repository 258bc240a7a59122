#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// The file format of a bundle: one JSON object holding scene documents by their path,
//
//     {"scenes": {"scenes/Coast.scene.json": {"objects": [...]}, ...}}
//
// each document in the scene format SceneFileReader reads.
class BundleFile {
public:
    // The scene document stored under `path`; throws ContentError naming the bundle when the bytes
    // are not a bundle, it has no such scene, or the scene is not a scene document.
    static nlohmann::json SceneDocument(std::string_view bytes, const std::string& bundleName,
                                        const std::string& path);
};

}  // namespace engine
