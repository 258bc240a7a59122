/*
 * Reads and writes input action fields as JSON. Read sorts the JSON into null, an embedded
 * definition or an asset reference, gets the asset through a cache of weak pointers and leaves the
 * rest to InputActionProperty::FromJson. Write goes the other way and finds an asset's path by
 * searching that same cache, so both directions depend on its entries.
 */
#include "platform/input/actions/InputActionPropertyField.h"

#include <map>
#include <string>

#include "platform/core/assets/ContentFolder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionMap.h"

namespace engine {

namespace {

using nlohmann::json;

// The actions assets loaded for fields, by their path in the content folder; an asset stays loaded while a
// field holds an action of it.
std::map<std::string, std::weak_ptr<InputActionAsset>, std::less<>>& LoadedAssets() {
    static std::map<std::string, std::weak_ptr<InputActionAsset>, std::less<>> assets;
    return assets;
}

std::shared_ptr<InputActionAsset> LoadAsset(const std::string& path, FieldReader& reader) {
    // operator[] adds an empty entry for a new path; its lock() gives null just as an expired one
    // does, so both cases go on to load.
    auto& cached = LoadedAssets()[path];
    if (auto asset = cached.lock())
        return asset;
    const auto file = ContentFolder::Resolve(path);
    if (!file) {
        reader.Error("the input actions asset '" + path + "' is not a path inside the content folder");
        return nullptr;
    }
    auto asset = InputActionAsset::Load(*file);
    // The cache holds only a weak pointer, so the asset is freed unless the caller keeps the
    // returned shared_ptr.
    cached = asset;
    return asset;
}

std::string PathOf(const InputActionAsset& asset) {
    for (const auto& [path, loaded] : LoadedAssets()) {
        // Matched by address; an expired entry locks to null and so cannot equal a live asset.
        if (loaded.lock().get() == &asset)
            return path;
    }
    return {};
}

std::string ActionPath(const InputAction& action) {
    // A placeholder from InputActionReference::Unresolved has the whole path as its name, so
    // without a map it is written back as it was authored.
    return action.actionMap() != nullptr ? action.actionMap()->name() + "/" + action.name() : action.name();
}

const char* TypeName(InputActionType type) {
    switch (type) {
        case InputActionType::Button:
            return "Button";
        case InputActionType::PassThrough:
            return "PassThrough";
        case InputActionType::Value:
            break;
    }
    return "Value";
}

const char* ModeName(Vector2CompositeMode mode) {
    switch (mode) {
        case Vector2CompositeMode::Digital:
            return "Digital";
        case Vector2CompositeMode::Analog:
            return "Analog";
        case Vector2CompositeMode::DigitalNormalized:
            break;
    }
    return "DigitalNormalized";
}

json WriteBinding(const InputBinding& binding) {
    json written = json::object();
    if (binding.composite == CompositeType::None) {
        written["path"] = binding.path.ToString();
    } else {
        written["composite"] = binding.composite == CompositeType::Axis1D ? "1DAxis" : "2DVector";
        if (binding.composite == CompositeType::Vector2D)
            written["mode"] = ModeName(binding.mode);
        json parts = json::object();
        // Parts that share a name gather in one array, in their order: two "up" parts give "up":
        // [first, second]. operator[] makes a null for a new name, and push_back turns that null
        // into an array.
        for (const auto& part : binding.parts)
            parts[part.name].push_back(part.path.ToString());
        written["parts"] = std::move(parts);
    }
    written["scale"] = binding.scale;
    return written;
}

json WriteEmbedded(const InputAction& action) {
    json bindings = json::array();
    for (const auto& binding : action.bindings())
        bindings.push_back(WriteBinding(binding));
    return {{"name", action.name()}, {"type", TypeName(action.type())}, {"bindings", std::move(bindings)}};
}

}  // namespace

bool FieldCodec<InputActionProperty>::Read(const json& json, InputActionProperty& out, FieldReader& reader) {
    if (json.is_null()) {
        out = {};
        return true;
    }
    if (!json.is_object()) {
        reader.WrongType("an input action {\"asset\", \"action\"} or an action definition", json);
        return false;
    }
    // The null asset is not used here: the JSON is an object, so FromJson takes its embedded
    // branch. A definition that cannot be parsed leaves out empty, and Read still returns true.
    if (!json.contains("asset")) {
        out = InputActionProperty::FromJson(json, nullptr, reader.source());
        return true;
    }
    // operator[] on a const json needs the key to exist, so "action" is checked with contains
    // first; "asset" was checked above.
    const auto* path = json["asset"].get_ptr<const std::string*>();
    const auto* action = json.contains("action") ? json["action"].get_ptr<const std::string*>() : nullptr;
    if (path == nullptr || action == nullptr) {
        reader.WrongType("an input action {\"asset\": path, \"action\": \"Map/Action\"}", json);
        return false;
    }
    auto asset = LoadAsset(*path, reader);
    if (asset == nullptr)
        return false;
    // The string converts to a JSON string, which sends FromJson down its path branch. As asset is
    // not null, an unknown action gives an unresolved reference instead of an empty property, so
    // the authored path is not lost.
    out = InputActionProperty::FromJson(*action, asset, reader.source());
    return true;
}

json FieldCodec<InputActionProperty>::Write(const InputActionProperty& value, FieldWriter&) {
    // The reference must be tested first: action() also returns a referenced action, which would
    // then be written out as an embedded copy.
    if (const auto& reference = value.reference())
        return {{"asset", PathOf(*reference->asset())}, {"action", ActionPath(reference->action())}};
    if (const InputAction* embedded = value.action())
        return WriteEmbedded(*embedded);
    return nullptr;
}

}  // namespace engine
