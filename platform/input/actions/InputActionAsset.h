#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/assets/Asset.h"
#include "platform/input/actions/InputActionMap.h"

namespace engine {

// An input actions asset: maps of actions, read from a JSON file of the content folder.
//
//   { "maps": [ { "name": "Player", "id": "optional",
//       "actions": [ { "name": "Jump", "id": "optional", "type": "Button",
//                      "bindings": [ "<Keyboard>/space", { "path": "<Mouse>/delta/x", "scale": 0.5 },
//                                    { "composite": "2DVector", "mode": "DigitalNormalized",
//                                      "parts": { "up": "<Keyboard>/w", "down": ["<Keyboard>/s"], ... } } ] }
//                                      ] } ] }
//
// An entry that cannot be used (a map, an action or a binding) is left out with an error in the log naming
// the file and the entry; the rest of the asset loads. A file that cannot be read, is not JSON or has no
// maps array gives an empty asset marked unreadable and one error.
class InputActionAsset : public Asset {
public:
    explicit InputActionAsset(std::string name);

    static std::shared_ptr<InputActionAsset> Load(const std::filesystem::path& file);
    // The same from JSON text; source names it in errors.
    static std::shared_ptr<InputActionAsset> Parse(std::string_view json, const std::string& source);

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    InputActionMap& AddActionMap(std::unique_ptr<InputActionMap> map);
    // By name (ignoring case) or id; null when there is none.
    InputActionMap* FindActionMap(std::string_view nameOrId) const;
    // "Map/Action", an action name searched in every map, or an action id; null when there is none.
    InputAction* FindAction(std::string_view path) const;

    void Enable();
    void Disable();

    // Whether the file as a whole could not be read (its error is in the log).
    bool unreadable() const { return unreadable_; }
    void MarkUnreadable() { unreadable_ = true; }

private:
    bool unreadable_ = false;
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    InputNameIndex index_;
};

}  // namespace engine
