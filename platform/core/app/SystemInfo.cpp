/*
 * Answers questions about the machine: a stable identifier, its network adapters and its host
 * name. Each query first looks for a replacement source installed through the matching setter and
 * otherwise asks Linux directly. Results are not cached, so a query repeats its work and reflects
 * the system at that moment. Failures differ by query: the identifier falls back to a fixed
 * unsupported value, the host name to an empty text, and the adapter listing throws.
 */
#include "platform/core/app/SystemInfo.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <system_error>

namespace engine {
namespace {

// Where systemd and D-Bus keep the machine id.
constexpr const char* kMachineIdFiles[] = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
// The raw machine id must not leave the machine, so programs see a digest salted for this engine.
constexpr std::string_view kIdentifierSalt = "engine.deviceUniqueIdentifier:";

// Empty until a source is set; setting an empty one brings back the operating system's answer. The
// two holders below work the same way.
SystemInfo::IdentifierSource& CustomIdentifierSource() {
    static SystemInfo::IdentifierSource source;
    return source;
}

SystemInfo::AdapterSource& CustomAdapterSource() {
    static SystemInfo::AdapterSource source;
    return source;
}

SystemInfo::DeviceNameSource& CustomDeviceNameSource() {
    static SystemInfo::DeviceNameSource source;
    return source;
}

std::string HostName() {
    char name[256] = {};
    // The buffer starts zeroed and its last byte is kept out of the call, so the name is
    // terminated even when the system truncates it.
    if (gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

std::string ReadMachineId() {
    for (const char* path : kMachineIdFiles) {
        std::ifstream file(path);
        std::string id;
        // Takes the first line without its newline. A file that is absent, unreadable or starts
        // with an empty line passes the turn to the next path.
        if (file && std::getline(file, id) && !id.empty()) {
            return id;
        }
    }
    return {};
}

std::string Sha1Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest returns 1 on success. An empty result tells the caller the digest failed;
    // otherwise SHA-1's 20 bytes become 40 hex digits.
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr) != 1) {
        return {};
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xa7 becomes "a7".
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0x0f]);
    }
    return hex;
}

std::string IdentifierFromMachineId() {
    const std::string machineId = ReadMachineId();
    if (machineId.empty()) {
        return std::string(SystemInfo::unsupportedIdentifier());
    }
    // The same machine id and salt give the same identifier on each run, so changing the salt
    // changes the identifier of every machine.
    const std::string digest = Sha1Hex(std::string(kIdentifierSalt) + machineId);
    return digest.empty() ? std::string(SystemInfo::unsupportedIdentifier()) : digest;
}

// Packet-family entries carry each adapter's flags and hardware address once, in listing order.
std::vector<NetworkAdapter> AdaptersFromOperatingSystem() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        throw std::system_error(errno, std::generic_category(), "getifaddrs");
    }
    // Frees the whole list on any exit, including an exception while an adapter is being copied.
    // The names and addresses live in that list, so they are copied out below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, &freeifaddrs);
    std::vector<NetworkAdapter> adapters;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // getifaddrs may list an interface without an address, and the cast below is valid only
        // for the packet family. Skipping the IP entries also keeps an adapter from appearing once
        // per address.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET) {
            continue;
        }
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        NetworkAdapter adapter;
        adapter.name = entry->ifa_name;
        // Both flags are needed: an adapter can be switched on (IFF_UP) while its link is down.
        adapter.operational = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        // sll_halen is the address length in bytes: 6 for Ethernet, while 0 leaves the vector
        // empty.
        adapter.physicalAddress.assign(link->sll_addr, link->sll_addr + link->sll_halen);
        adapters.push_back(std::move(adapter));
    }
    return adapters;
}

}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    const IdentifierSource& custom = CustomIdentifierSource();
    return custom ? custom() : IdentifierFromMachineId();
}

std::vector<NetworkAdapter> SystemInfo::networkAdapters() {
    const AdapterSource& custom = CustomAdapterSource();
    return custom ? custom() : AdaptersFromOperatingSystem();
}

std::string SystemInfo::deviceName() {
    const DeviceNameSource& custom = CustomDeviceNameSource();
    return custom ? custom() : HostName();
}

void SystemInfo::SetDeviceNameSource(DeviceNameSource source) {
    CustomDeviceNameSource() = std::move(source);
}

void SystemInfo::SetIdentifierSource(IdentifierSource source) {
    CustomIdentifierSource() = std::move(source);
}

void SystemInfo::SetAdapterSource(AdapterSource source) {
    CustomAdapterSource() = std::move(source);
}

}  // namespace engine
