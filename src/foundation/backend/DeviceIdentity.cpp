/*
 * Tries the identity sources in order and keeps the first usable answer. Each fallback runs only
 * when the one before gave nothing, so the preferences are touched only when neither an adapter
 * address nor an engine identifier is available.
 */
#include "src/foundation/backend/DeviceIdentity.h"

#include <algorithm>
#include <exception>

#include "platform/core/app/SystemInfo.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/backend/GuidText.h"
#include "src/foundation/save/crypto/HexText.h"

namespace brenloch {
namespace {

bool IsUsableAddress(const std::string& text) {
    // One digit other than zero is enough: "00000000000A" passes, "000000000000" does not.
    return !text.empty() && std::any_of(text.begin(), text.end(), [](char digit) { return digit != '0'; });
}

}  // namespace

const std::string& DeviceIdentity::Id() {
    // The returned reference points at this member, so it is valid only as long as the object
    // lives.
    if (!cached_.empty()) {
        return cached_;
    }
    std::string id = MacAddress().value_or("");
    if (id.empty()) {
        id = engine::SystemInfo::deviceUniqueIdentifier();
        // The engine's unsupported text stands for a missing identifier and would not tell devices
        // apart.
        if (id.empty() || id == engine::SystemInfo::unsupportedIdentifier()) {
            id = StoredOrNewGuid();
        }
    }
    cached_ = std::move(id);
    return cached_;
}

std::optional<std::string> DeviceIdentity::MacAddress() {
    try {
        for (const engine::NetworkAdapter& adapter : engine::SystemInfo::networkAdapters()) {
            if (!adapter.operational) {
                continue;
            }
            std::string text = HexText::Encode(adapter.physicalAddress.data(), adapter.physicalAddress.size(),
                                               HexText::Case::Upper);
            if (IsUsableAddress(text)) {
                return text;
            }
        }
    } catch (const std::exception&) {
        // An adapter list that cannot be read leaves the next fallback.
    }
    return std::nullopt;
}

std::string DeviceIdentity::StoredOrNewGuid() {
    std::string stored = engine::PlayerPrefs::GetString(kDeviceKey, "");
    if (!stored.empty()) {
        return stored;
    }
    std::string guid = GuidText::New();
    engine::PlayerPrefs::SetString(kDeviceKey, guid);
    // Written out at once, so the next run finds the same GUID even if this one ends abruptly.
    engine::PlayerPrefs::Save();
    return guid;
}

}  // namespace brenloch
