#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Canvas.h"
#include "src/foundation/resources/ExchangeTable.h"
#include "src/foundation/resources/ResourceEntry.h"

namespace brenloch {

// The player's resources in the running scene; every change upserts the resource's record in the save
// store. Regenerating resources gain a step per interval while below their cap, also for the real time
// that passed while the game was closed (from the stamp and timer saved on pause and quit). The per-frame
// update also drives the save store's autosave.
class ResourceBank : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ResourceBank);

    // The bank whose start ran last; none before, and none once it is destroyed.
    static engine::Ref<ResourceBank> Instance();

    // 0 for an id the bank does not know.
    float GetAmount(std::string_view id) const;
    // Changes the amount (may be negative) and sends it to the backend; an unknown id is logged.
    void Add(std::string_view id, float amount);
    // Add, after starting reward icons that fly from the world position to the counter (a gain) or from the
    // counter to it (a spending).
    void AddAt(std::string_view id, float amount, const engine::Vector3& worldPosition);
    // Sets the amount without sending it to the backend; an id the bank does not know is logged.
    void SetAmount(std::string_view id, float value);
    // Converts the used part of the offer into `wantedId`; false, with nothing changed, when the offer is
    // not owned or does not buy at least one unit of it.
    bool Exchange(const ResourceAmount& offer, std::string_view wantedId);
    ExchangeTable::Outcome PreviewExchange(const ResourceAmount& offer) const;
    std::vector<ExchangeRate> GetExchangeRates() const;
    ResourceEntry* GetEntry(std::string_view id);
    const ResourceEntry* GetEntry(std::string_view id) const;

    // The layer the reward icons fly on: an overlay canvas next to `canvas`, drawn just above it, found
    // or made on first use and cached.
    static engine::Transform& GetFlyLayer(engine::Canvas& canvas);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    std::vector<ResourceEntry> entries;
    ExchangeTable exchangeTable;

    static constexpr std::string_view kUnknownIdText = "Resource bank has no resource ";
    static constexpr std::string_view kStampSuffix = ".regenStamp";
    static constexpr std::string_view kTimerSuffix = ".regenTimer";
    static constexpr std::string_view kFlyLayerName = "Reward Icons";

private:
    static void Bind(ResourceEntry& entry);
    ResourceEntry* FindOrLog(std::string_view id);
    static void Changed(ResourceEntry& entry, float change, bool alsoServer);
    static void Increase(ResourceEntry& entry, float amount);
    static void CatchUp(ResourceEntry& entry);
    void Regenerate(ResourceEntry& entry, float deltaSeconds);
    void SaveRegenerationState();

    std::unordered_map<std::string, std::size_t> byId_;
};

}  // namespace brenloch
