#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brenloch {

// The installation's settings that the save store and the web backend read: the save-store key and IV,
// the check templates shared with the backend, the backend's base address, the request time-out and
// the largest reply the backend may send.
class GameSettings {
public:
    static constexpr std::size_t kCheckTemplateCount = 8;

    static std::string SaveKey();
    static std::string SaveInitialisationVector();
    static std::array<std::string, kCheckTemplateCount> CheckTemplates();
    // Ends with a slash; paths are appended to it.
    static std::string BackendUrl();
    // Every request without a time-out of its own uses this one.
    static int RequestTimeoutSeconds();
    // A reply body beyond this many bytes fails its request.
    static std::int64_t BackendReplyMaxBytes();

    static constexpr const char* kSaveKeySetting = "save_key";
    static constexpr const char* kSaveIvSetting = "save_iv";
    // Followed by the level number, 1 to 8.
    static constexpr const char* kCheckTemplateSettingPrefix = "check_template_";
    static constexpr const char* kBackendUrlSetting = "backend_url";
    static constexpr const char* kRequestTimeoutSetting = "request_timeout_seconds";
    static constexpr int kDefaultRequestTimeoutSeconds = 20;
    static constexpr const char* kBackendReplyMaxBytesSetting = "backend_reply_max_bytes";
    static constexpr std::int64_t kDefaultBackendReplyMaxBytes = std::int64_t{4} << 20;
};

}  // namespace brenloch
