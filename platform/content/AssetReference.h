#pragma once

#include <string>
#include <utility>

namespace engine {

// A serialized reference to an entry of the content catalogue, by key. Scenes and prefabs store it
// as the key's text.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : key_(std::move(key)) {}

    const std::string& RuntimeKey() const { return key_; }
    // A key is valid when it is not empty; whether the catalogue has it shows when it is loaded.
    bool RuntimeKeyIsValid() const { return !key_.empty(); }

private:
    std::string key_;
};

}  // namespace engine
