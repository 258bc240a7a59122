#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimatorControllerLayer.h"
#include "platform/animation/AnimatorControllerParameter.h"
#include "platform/core/assets/Asset.h"

namespace engine {

// An animator controller asset: parameters and layers of states, read from a JSON file of the content
// folder.
//
//   { "parameters": [ { "name": "Speed", "type": "Float", "default": 0.0 },
//                     { "name": "Jump", "type": "Trigger" } ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [ { "name": "Idle", "length": 1.0, "loop": true, "speed": 1.0,
//                     "events": [ { "time": 0.5, "function": "Footstep", "argument": 1 } ] } ],
//       "transitions": [ { "from": "Idle", "to": "Jump", "conditions": [ { "parameter": "Jump", "mode": "If"
//       } ],
//                          "exitTime": 0.9, "duration": 0.25, "fixedDuration": true, "offset": 0.0 },
//                        { "anyState": true, "to": "Idle", ... } ] } ] }
//
// Parameter types are "Float", "Int", "Bool" and "Trigger"; a default is a number or a bool as the type
// needs (0 or false when left out). A state's length is in seconds (1 when left out, must be above 0);
// loop defaults to false and speed to 1. An event's time is normalized (0..1) and its argument, when
// given, is a bool, a whole number (int), a number with a fraction (float) or a text. A transition
// names its source state with "from" or starts from any state with "anyState": true; it has an exit
// time only when "exitTime" is given. The duration is in seconds when fixedDuration (the default),
// otherwise a fraction of the source state's length; it defaults to 0.25. Condition modes are "If",
// "IfNot" (bools, triggers), "Greater", "Less" (floats, ints; with "threshold"), "Equals" and
// "NotEqual" (ints). The default state is the first state when none is named.
//
// An entry that cannot be used (a parameter, layer, state, event, transition or condition) is left out
// with an error in the log naming the file and the entry; the rest loads. A file that cannot be read
// or is not JSON gives an empty controller and an error.
class AnimatorController : public Asset {
public:
    explicit AnimatorController(std::string name);

    static std::shared_ptr<AnimatorController> Load(const std::filesystem::path& file);
    // The same from JSON text; source names it in errors.
    static std::shared_ptr<AnimatorController> Parse(std::string_view json, const std::string& source);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }

    // For building a controller; animators that already play it keep pointers into its layers.
    // Room for `count` parameters in all, so that adding them grows neither the list nor its index.
    void ReserveParameters(std::size_t count);
    void AddParameter(AnimatorControllerParameter parameter);
    void AddLayer(AnimatorControllerLayer layer);
    // The parameter with this name hash; nullptr when there is none.
    const AnimatorControllerParameter* FindParameter(int nameHash) const;

private:
    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::unordered_map<int, std::size_t> parameterByHash_;
    std::vector<AnimatorControllerLayer> layers_;
};

}  // namespace engine
