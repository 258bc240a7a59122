#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/ResourceEntry.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace brenloch {

// The player's resources in the running scene; every change upserts the resource's record in the save
// store.
class ResourceBank : public engine::MonoBehaviour {
public:
    // The bank whose start ran last; none before, and none once it is destroyed.
    static engine::Ref<ResourceBank> Instance();

    // Sets the amount without sending it to the backend; an id the bank does not know is logged.
    void SetAmount(std::string_view id, float value);

    void Awake() override;

    std::vector<ResourceEntry> entries;

    static constexpr std::string_view kUnknownIdText = "Resource bank has no resource ";

private:
    ResourceEntry* Find(std::string_view id);
    static void Bind(ResourceEntry& entry);

    std::unordered_map<std::string, std::size_t> byId_;
};

}  // namespace brenloch
