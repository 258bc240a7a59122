/*
 * Builds an asset of action maps from a JSON file or text and finds maps and actions in it. Load
 * reads the file and passes its text to Parse, which hands the work to an InputActionParser; the
 * parser fills the asset through AddActionMap. Map lookups go through an index of positions in the
 * map list, so list and index must grow together.
 */
#include "platform/input/actions/InputActionAsset.h"

#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/input/actions/InputActionParser.h"

namespace engine {

InputActionAsset::InputActionAsset(std::string name) : name_(std::move(name)) {}

std::shared_ptr<InputActionAsset> InputActionAsset::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = InputFile::Read(file, InputFileLimit::kData);
    } catch (const AssetError& error) {
        Debug::LogError("Input actions " + file.string() + ": " + error.what());
        // A failed read still gives an asset, named after the file and empty, rather than null.
        auto unreadable = std::make_shared<InputActionAsset>(file.stem().string());
        unreadable->MarkUnreadable();
        return unreadable;
    }
    return Parse(text, file.string());
}

std::shared_ptr<InputActionAsset> InputActionAsset::Parse(std::string_view json, const std::string& source) {
    return InputActionParser(source).ParseAsset(json, std::filesystem::path(source).stem().string());
}

InputActionMap& InputActionAsset::AddActionMap(std::unique_ptr<InputActionMap> map) {
    // The size before the append is the position the new map gets, so the index is filled first.
    index_.Add(map->name(), map->id(), maps_.size());
    return *maps_.emplace_back(std::move(map));
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) const {
    const auto position = index_.Find(nameOrId);
    return position ? maps_[*position].get() : nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) const {
    // Splits at the first slash: "Player/Jump" looks for Jump in the map Player, and an unknown
    // map ends the search.
    if (const auto slash = path.find('/'); slash != std::string_view::npos) {
        const InputActionMap* map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    // Without a slash, the first map in list order that has the action wins.
    for (const auto& map : maps_) {
        if (auto* action = map->FindAction(path)) {
            return action;
        }
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& map : maps_) {
        map->Enable();
    }
}

void InputActionAsset::Disable() {
    for (const auto& map : maps_) {
        map->Disable();
    }
}

}  // namespace engine
