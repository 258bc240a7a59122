#pragma once

#include <string>
#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// An amount of a resource lying in the level. Collecting it pays the amount into the resource bank;
// a remembered pickup stays gone on later visits.
class ResourcePickup : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kProgressPrefix = "pickup.";
    static constexpr std::string_view kDefaultSound = "Pickup";

    ENGINE_REFLECTED(ResourcePickup);

    void Start() override;

    // For scene events. Without a resource bank nothing is paid and the pickup stays.
    void Collect();
    // Whether a pickup under this identifier was collected and remembered; known before it starts.
    bool IsCollected() const;

    // The progress entry a remembered pickup is saved under.
    std::string progressKey() const { return std::string(kProgressPrefix) + identifier; }

    std::string identifier;
    std::string resourceId;
    std::string sound{kDefaultSound};
    int amount = 0;
    bool rememberCollected = false;
};

}  // namespace brenloch
