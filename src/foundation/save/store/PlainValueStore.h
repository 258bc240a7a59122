#pragma once

#include <string_view>

#include "platform/core/math/Vector3.h"

namespace brenloch {

// Plain settings in the player preferences: bools as 0 or 1, floats under a prefix, vectors as three
// floats. None of them flushes the preferences.
class PlainValueStore {
public:
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static float GetFloat(std::string_view name, float defaultValue);
    static void SetFloat(std::string_view name, float value);
    // Three floats under the key followed by one suffix per component.
    static engine::Vector3 LoadVector(std::string_view key, const engine::Vector3& defaultValue);
    static void SaveVector(std::string_view key, const engine::Vector3& value);
};

}  // namespace brenloch
