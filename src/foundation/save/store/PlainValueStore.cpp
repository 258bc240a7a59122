/*
 * Maps bools, floats and vectors onto the ints and floats that PlayerPrefs holds, building the key
 * the same way for reading and writing. Only single floats get the prefix, so GetFloat does not
 * reach a vector's component.
 */
#include "src/foundation/save/store/PlainValueStore.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/store/SaveKeys.h"

namespace brenloch {
namespace {

using engine::PlayerPrefs;

std::string FloatKey(std::string_view name) {
    return std::string(SaveKeys::kFloatPrefix) + std::string(name);
}

std::string AxisKey(std::string_view key, int axis) {
    // The axis indexes the suffix array unchecked and must be 0 to 2; key "spawn" with axis 1
    // gives "spawn.y".
    return std::string(key) + std::string(SaveKeys::kVectorSuffixes[static_cast<std::size_t>(axis)]);
}

}  // namespace

bool PlainValueStore::GetBool(std::string_view key, bool defaultValue) {
    // A stored number other than 1 reads as false, even when the default is true.
    return PlayerPrefs::GetInt(std::string(key), defaultValue ? 1 : 0) == 1;
}

void PlainValueStore::SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(std::string(key), value ? 1 : 0);
}

float PlainValueStore::GetFloat(std::string_view name, float defaultValue) {
    return PlayerPrefs::GetFloat(FloatKey(name), defaultValue);
}

void PlainValueStore::SetFloat(std::string_view name, float value) {
    PlayerPrefs::SetFloat(FloatKey(name), value);
}

engine::Vector3 PlainValueStore::LoadVector(std::string_view key, const engine::Vector3& defaultValue) {
    engine::Vector3 value;
    for (int axis = 0; axis < 3; ++axis) {
        // Each component falls back on its own, so a partly stored vector mixes stored and default
        // values.
        value[axis] = PlayerPrefs::GetFloat(AxisKey(key, axis), defaultValue[axis]);
    }
    return value;
}

void PlainValueStore::SaveVector(std::string_view key, const engine::Vector3& value) {
    for (int axis = 0; axis < 3; ++axis) {
        PlayerPrefs::SetFloat(AxisKey(key, axis), value[axis]);
    }
}

}  // namespace brenloch
