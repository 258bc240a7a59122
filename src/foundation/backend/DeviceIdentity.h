#pragma once

#include <optional>
#include <string>

namespace brenloch {

// One stable text per device for the backend: the hardware address of the first working network adapter,
// else the engine's device identifier, else a GUID generated once and kept in the player preferences. The
// first answer is kept for the life of the object (the web backend keeps one for the whole run).
class DeviceIdentity {
public:
    const std::string& Id();

    // The first operational adapter's hardware address as upper-case hexadecimal digits without
    // separators, skipping empty and all-zero addresses; none when there is none or listing fails.
    static std::optional<std::string> MacAddress();

    static inline const std::string kDeviceKey = "device.guid";

private:
    static std::string StoredOrNewGuid();

    std::string cached_;
};

}  // namespace brenloch
