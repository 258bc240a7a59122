#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/assets/Asset.h"

namespace engine {

// A prefab of the content folder: a scene document (see SceneFileReader) whose first root object is what
// Object::Instantiate creates.
class Prefab : public Asset {
public:
    Prefab(nlohmann::json document, std::string source)
        : document_(std::move(document)), source_(std::move(source)) {}

    const nlohmann::json& document() const { return document_; }
    // The file it came from, named in the messages of its loads.
    const std::string& source() const { return source_; }

    // The loader: parses the JSON file at a path of the content folder.
    static std::shared_ptr<Prefab> Load(const AssetAddress& address);

private:
    nlohmann::json document_;
    std::string source_;
};

}  // namespace engine
