/*
 * Parses a bundle's whole JSON text, checks its shape from the outside in and hands out one scene
 * document, turning each failed check into a ContentError that names the bundle.
 */
#include "platform/content/BundleFile.h"

#include "platform/content/ContentError.h"
#include "platform/core/assets/JsonText.h"

namespace engine {

nlohmann::json BundleFile::SceneDocument(std::string_view bytes, const std::string& bundleName,
                                         const std::string& path) {
    const std::string bundle = "content bundle '" + bundleName + "'";
    auto parsed = JsonText::TryParse(bytes);
    if (!parsed.value)
        throw ContentError(bundle + " is not a JSON object (" + parsed.error + ")");
    auto& document = *parsed.value;
    // contains is asked before operator[], which on a mutable json would insert a missing member
    // as null.
    if (!document.is_object() || !document.contains("scenes") || !document["scenes"].is_object())
        throw ContentError(bundle + " is not a JSON object with a \"scenes\" object");
    auto& scenes = document["scenes"];
    const auto found = scenes.find(path);
    if (found == scenes.end())
        throw ContentError(bundle + " has no scene '" + path + "'");
    if (!found->is_object() || !found->contains("objects") || !(*found)["objects"].is_array())
        throw ContentError("scene '" + path + "' of " + bundle +
                           " is not a scene document with an \"objects\" list");
    // The parsed tree is local and about to go, so the scene is moved out of it rather than
    // copied.
    return std::move(*found);
}

}  // namespace engine
