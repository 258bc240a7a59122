#pragma once

#include <string>
#include <vector>

#include "platform/core/object/Ref.h"

namespace engine {

class GameObject;

// A scene value: a handle to one loaded (or once loaded) scene with its name, path and build index.
// Copies compare equal when they name the same load of a scene; a default Scene is invalid.
class Scene {
public:
    Scene() = default;

    int handle() const { return handle_; }
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int buildIndex() const { return buildIndex_; }
    bool IsValid() const { return handle_ != kInvalidHandle; }
    bool isLoaded() const;
    int rootCount() const;
    std::vector<Ref<GameObject>> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return handle_ == other.handle_; }

private:
    friend class SceneManager;
    static constexpr int kInvalidHandle = -2;

    Scene(int handle, std::string name, std::string path, int buildIndex)
        : handle_(handle), name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}

    int handle_ = kInvalidHandle;
    std::string name_;
    std::string path_;
    int buildIndex_ = -1;
};

}  // namespace engine
