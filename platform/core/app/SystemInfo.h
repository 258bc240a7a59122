#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/app/NetworkAdapter.h"

namespace engine {

// Facts about the machine the program runs on. Tests replace the sources with their own.
class SystemInfo {
public:
    using IdentifierSource = std::function<std::string()>;
    using AdapterSource = std::function<std::vector<NetworkAdapter>()>;
    using DeviceNameSource = std::function<std::string()>;

    // A stable identifier of this machine, derived from its machine id; unsupportedIdentifier() when the
    // machine has none.
    static std::string deviceUniqueIdentifier();
    static std::string_view unsupportedIdentifier() { return "n/a"; }

    // The network adapters in the order the operating system lists them; throws std::system_error when
    // they cannot be listed.
    static std::vector<NetworkAdapter> networkAdapters();

    // The machine's host name; empty when it cannot be read.
    static std::string deviceName();

    // An empty source restores the operating system's.
    static void SetIdentifierSource(IdentifierSource source);
    static void SetAdapterSource(AdapterSource source);
    static void SetDeviceNameSource(DeviceNameSource source);
};

}  // namespace engine
