/*
 * Reads named values from the engine's current settings and shapes them for their callers. Each
 * call reads afresh, as nothing is cached here. The texts go through Require and have no default
 * in this class, while the two numeric limits go through GetPositive with one.
 */
#include "src/foundation/settings/GameSettings.h"

#include <limits>

#include "platform/core/app/Settings.h"

namespace brenloch {
namespace {

std::string RequiredSetting(const std::string& key) {
    return engine::Settings::current().Require(key);
}

}  // namespace

std::string GameSettings::SaveKey() {
    return RequiredSetting(kSaveKeySetting);
}

std::string GameSettings::SaveInitialisationVector() {
    return RequiredSetting(kSaveIvSetting);
}

std::array<std::string, GameSettings::kCheckTemplateCount> GameSettings::CheckTemplates() {
    std::array<std::string, kCheckTemplateCount> templates;
    for (std::size_t i = 0; i < kCheckTemplateCount; ++i) {
        // Setting names count from 1: index 0 reads check_template_1 and index 7 reads
        // check_template_8.
        templates[i] = RequiredSetting(kCheckTemplateSettingPrefix + std::to_string(i + 1));
    }
    return templates;
}

std::string GameSettings::BackendUrl() {
    std::string url = RequiredSetting(kBackendUrlSetting);
    // Added only when absent, so a configured address with or without the slash gives the same
    // result.
    if (!url.ends_with('/')) {
        url.push_back('/');
    }
    return url;
}

int GameSettings::RequestTimeoutSeconds() {
    // The int maximum is passed as the upper limit so that the narrowing cast keeps the value.
    return static_cast<int>(engine::Settings::current().GetPositive(
        kRequestTimeoutSetting, kDefaultRequestTimeoutSeconds, std::numeric_limits<int>::max()));
}

std::int64_t GameSettings::BackendReplyMaxBytes() {
    return engine::Settings::current().GetPositive(kBackendReplyMaxBytesSetting,
                                                   kDefaultBackendReplyMaxBytes);
}

}  // namespace brenloch
