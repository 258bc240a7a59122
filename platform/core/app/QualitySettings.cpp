/*
 * Keeps two rendering switches in function-local statics that the accessors share. Setting the
 * shadow quality stores the value as given, while the sync count is brought into range first, so a
 * reader of vSyncCount can rely on 0 to 4.
 */
#include "platform/core/app/QualitySettings.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/math/Mathf.h"

namespace engine {

namespace {

constexpr int kDefaultVSyncCount = 1;
constexpr int kMaxVSyncCount = 4;

int& VSyncCount() {
    static int count = kDefaultVSyncCount;
    return count;
}

ShadowQuality& Shadows() {
    static ShadowQuality quality = ShadowQuality::All;
    return quality;
}

}  // namespace

ShadowQuality QualitySettings::shadows() {
    return Shadows();
}

void QualitySettings::SetShadows(ShadowQuality quality) {
    Shadows() = quality;
}

int QualitySettings::vSyncCount() {
    return VSyncCount();
}

void QualitySettings::SetVSyncCount(int count) {
    const int clamped = Mathf::Clamp(count, 0, kMaxVSyncCount);
    // A request for 7 stores 4 and one for -1 stores 0, both with a warning that names the two
    // numbers; 2 is stored silently.
    if (clamped != count) {
        Debug::LogWarning("QualitySettings.vSyncCount " + std::to_string(count) + " is out of range; using " +
                          std::to_string(clamped));
    }
    VSyncCount() = clamped;
}

void QualitySettings::ResetState() {
    VSyncCount() = kDefaultVSyncCount;
    Shadows() = ShadowQuality::All;
}

}  // namespace engine
