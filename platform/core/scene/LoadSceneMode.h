#pragma once

namespace engine {

enum class LoadSceneMode {
    // The loaded scene replaces every loaded scene (objects marked DontDestroyOnLoad stay).
    Single,
    // The loaded scene joins the loaded ones.
    Additive,
};

}  // namespace engine
