#pragma once

namespace engine {

class Object;

// How an object shows in tools and whether scenes save it; a bit set, with the engine's numbers.
// Headless runs keep the flags for whoever reads them.
enum class HideFlags : int {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

// An object's hide flags, None until set. Few objects carry any, so they are kept beside the objects,
// for as long as each object lives.
HideFlags GetHideFlags(const Object& object);
void SetHideFlags(Object& object, HideFlags flags);

}  // namespace engine
