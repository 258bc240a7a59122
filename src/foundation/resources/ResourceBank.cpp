/*
 * Holds the scene's resource amounts and carries each gain, spending or set amount to the display,
 * the listeners and the save store, all through Changed. Awake binds the entries to their stored
 * records and indexes them by id; Start relies on that, as catch-up adds to the bound amounts.
 * Update then runs icons, display and regeneration for each entry. Pause and quit write the stamp
 * and timer that a later Start reads. The current bank and the cached fly layer are file-level
 * state shared by all banks.
 */
#include "src/foundation/resources/ResourceBank.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/loop/WallClock.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/canvas/RectTransform.h"
#include "src/foundation/resources/RegenerationStamp.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/store/StoredNumber.h"

namespace brenloch {
namespace {

engine::Ref<ResourceBank> currentResourceBank;

// The fly layer last found or made, and the canvas it was made for.
engine::Ref<engine::Canvas> flyLayerCanvas;
engine::Ref<engine::Transform> flyLayer;

void CopyCanvas(const engine::Canvas& source, engine::Canvas& copy) {
    copy.SetRenderMode(source.renderMode());
    copy.SetWorldCamera(source.worldCamera());
    copy.SetPlaneDistance(source.planeDistance());
    copy.SetSortingLayerName(source.sortingLayerName());
    copy.SetSortingLayerID(source.sortingLayerID());
    copy.SetAdditionalShaderChannels(source.additionalShaderChannels());
    // One above the source, so a canvas at order 5 gets a layer at 6.
    copy.SetSortingOrder(source.sortingOrder() + 1);
}

// These settings have to match, or an icon copied from the counter would show at a different size
// on the layer.
void CopyScaler(const engine::CanvasScaler& source, engine::CanvasScaler& copy) {
    copy.SetUiScaleMode(source.uiScaleMode());
    copy.SetReferenceResolution(source.referenceResolution());
    copy.SetScreenMatchMode(source.screenMatchMode());
    copy.SetMatchWidthOrHeight(source.matchWidthOrHeight());
    copy.SetScaleFactor(source.scaleFactor());
    copy.SetReferencePixelsPerUnit(source.referencePixelsPerUnit());
    copy.SetPhysicalUnit(source.physicalUnit());
    copy.SetFallbackScreenDPI(source.fallbackScreenDPI());
    copy.SetDefaultSpriteDPI(source.defaultSpriteDPI());
}

// A new overlay canvas beside `canvas` under `parent`, drawn just above it and scaled like it.
engine::Transform& MakeFlyLayer(engine::Canvas& canvas, engine::Transform* parent) {
    auto layer = engine::GameObject::Create(std::string(ResourceBank::kFlyLayerName));
    layer->SetLayer(canvas.gameObject().layer());
    engine::RectTransform& area = engine::RectTransform::Require(*layer);
    area.SetParent(parent, false);
    CopyCanvas(canvas, *layer->AddComponent<engine::Canvas>());
    if (const auto scaler = canvas.gameObject().GetComponent<engine::CanvasScaler>()) {
        CopyScaler(*scaler, *layer->AddComponent<engine::CanvasScaler>());
    }
    return area;
}

// Builds the preference key of one resource, such as "coins.regenStamp". Changing an id or a
// suffix orphans the values saved under the old key.
std::string KeyOf(const ResourceEntry& entry, std::string_view suffix) {
    return entry.record.id.value_or("") + std::string(suffix);
}

}  // namespace

engine::Ref<ResourceBank> ResourceBank::Instance() {
    return currentResourceBank;
}

void ResourceBank::Awake() {
    currentResourceBank = this;
    // The map stores positions in entries, not pointers. Removing or reordering entries after this
    // makes lookups hit the wrong entry, and an entry added later is not found by id.
    byId_.clear();
    byId_.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string id = entries[i].record.id.value_or("");
        // emplace refuses an id that is already there. An entry without an id counts as the empty
        // text, so two of those collide as well.
        if (!byId_.emplace(id, i).second) {
            throw std::invalid_argument("resource bank: repeated resource id " + id);
        }
        Bind(entries[i]);
        // Comes after Bind so that the label opens on the stored amount instead of animating up to
        // it.
        entries[i].SettleDisplay();
    }
}

// The stored record of the entry's id, else a fresh one with the starting amount.
void ResourceBank::Bind(ResourceEntry& entry) {
    if (entry.counterIcon != nullptr) {
        entry.counterIconHome = engine::RectTransform::Require(*entry.counterIcon).anchoredPosition();
    }
    const ResourceRecord fresh{entry.record.id, entry.record.secondValue, entry.startingAmount};
    entry.record = SaveStore::FindResourceRecord(entry.record.id.value_or(""), fresh);
}

void ResourceBank::Start() {
    for (ResourceEntry& entry : entries) {
        if (entry.regenerates) {
            CatchUp(entry);
        }
    }
}

// Adds the steps that fell due while the game was closed: the saved timer says how far the interval had
// run at the stamp.
void ResourceBank::CatchUp(ResourceEntry& entry) {
    const std::string stamp = engine::PlayerPrefs::GetString(KeyOf(entry, kStampSuffix));
    const auto stamped = RegenerationStamp::Parse(stamp);
    // A first run has no stamp and passes quietly; only text that fails to parse is warned about.
    // Both cases gain nothing and begin a full interval.
    if (!stamped) {
        if (!stamp.empty()) {
            engine::Debug::LogWarning("Resource bank: unreadable regeneration stamp '" + stamp + "' of " +
                                      entry.record.id.value_or(""));
        }
        entry.regenTimer = entry.regenInterval;
        return;
    }
    if (entry.record.amount >= entry.regenCap) {
        return;
    }
    // The interval is a divisor below, in the step count and in fmod.
    if (entry.regenInterval <= 0.0f) {
        engine::Debug::LogWarning("Resource bank: no catch-up for " + entry.record.id.value_or("") +
                                  ", its regeneration interval is not positive");
        return;
    }
    const double elapsed = std::chrono::duration<double>(engine::WallClock::Now() - *stamped).count();
    const std::string timerKey = KeyOf(entry, kTimerSuffix);
    // The timer counts down from the interval.
    const float saved = StoredNumber(timerKey, engine::PlayerPrefs::GetFloat(timerKey, 0.0f), 0.0f,
                                     entry.regenInterval, 0.0f);
    // Time already run at the stamp plus time since. With an interval of 60, a saved timer of 20
    // and 150 seconds away, total is 40 + 150 = 190: 3 steps fall due, 10 seconds of the next have
    // run, and the timer resumes at 50.
    const double total = static_cast<double>(entry.regenInterval - saved) + elapsed;
    const double interval = entry.regenInterval;
    // Clamped before the cast, because converting a double outside the int range is undefined. A
    // clock set back can make this negative, and then the loop adds nothing.
    const int steps = static_cast<int>(std::clamp(total / interval, double{INT_MIN}, double{INT_MAX}));
    entry.regenTimer = static_cast<float>(interval - std::fmod(total, interval));
    float sum = 0.0f;
    // The cap is tested before each step, so the last one may pass it: 9 with a cap of 10 and
    // steps of 5 ends at 14.
    for (int i = 0; i < steps && entry.record.amount < entry.regenCap; ++i) {
        entry.record.amount += entry.regenAmount;
        sum += entry.regenAmount;
    }
    // One report for the whole sum, so listeners hear a single gain and the record is upserted
    // once.
    if (sum > 0.0f) {
        Changed(entry, sum, true);
    }
}

void ResourceBank::Update() {
    const float deltaSeconds = engine::Time::deltaTime();
    for (ResourceEntry& entry : entries) {
        entry.flyIcons.Update(entry.counterIcon, deltaSeconds);
        // Runs before Regenerate, so the animation of a step gained this frame begins moving on
        // the next one.
        entry.UpdateDisplay(deltaSeconds);
        if (entry.regenerates) {
            Regenerate(entry, deltaSeconds);
        }
    }
    // Last, so the tick comes after this frame's regeneration changes have reached the store.
    SaveStore::AutosaveTick(deltaSeconds);
}

void ResourceBank::Regenerate(ResourceEntry& entry, float deltaSeconds) {
    // The timer stands still at the cap; once a spending brings the amount below it, the countdown
    // goes on from where it stopped.
    if (entry.record.amount >= entry.regenCap) {
        entry.ShowFull();
        return;
    }
    entry.regenTimer -= deltaSeconds;
    if (entry.regenTimer <= 0.0f) {
        // The step goes by id through the current bank, the one whose Awake ran last, and takes
        // the same path as any other gain. With no current bank the step is skipped, but the timer
        // still restarts.
        if (const auto bank = Instance()) {
            bank->Add(entry.record.id.value_or(""), entry.regenAmount);
        }
        // Back to the full interval, whatever the overshoot: a timer at -2 with an interval of 30
        // becomes 30. A frame therefore grants at most one step.
        entry.regenTimer = entry.regenInterval;
    }
    entry.ShowCountdown();
}

void ResourceBank::OnApplicationPause(bool paused) {
    if (paused) {
        SaveRegenerationState();
    }
}

void ResourceBank::OnApplicationQuit() {
    SaveRegenerationState();
}

// Stamp and timer belong together: CatchUp reads the timer as it stood at the stamp, so one must
// not be saved without the other. The moment is taken once and shared by all entries.
void ResourceBank::SaveRegenerationState() {
    SaveStore::FlushResourceRecords();
    const std::string now = RegenerationStamp::Format(engine::WallClock::Now());
    for (const ResourceEntry& entry : entries) {
        if (entry.regenerates) {
            engine::PlayerPrefs::SetString(KeyOf(entry, kStampSuffix), now);
            engine::PlayerPrefs::SetFloat(KeyOf(entry, kTimerSuffix), entry.regenTimer);
        }
    }
}

engine::Transform& ResourceBank::GetFlyLayer(engine::Canvas& canvas) {
    // Only the last canvas is cached. A different canvas, or a layer destroyed with its scene,
    // leads to a new search.
    if (flyLayer != nullptr && flyLayerCanvas == &canvas) {
        return *flyLayer;
    }
    engine::Transform* parent = canvas.transform().parent();
    // Canvases under the same parent share one layer by its name. A canvas without a parent has
    // nowhere to search and gets a new layer.
    engine::Transform* found = parent != nullptr ? parent->Find(kFlyLayerName) : nullptr;
    flyLayer = found != nullptr ? *found : MakeFlyLayer(canvas, parent);
    flyLayerCanvas = canvas;
    return *flyLayer;
}

const ResourceEntry* ResourceBank::GetEntry(std::string_view id) const {
    const auto found = byId_.find(std::string(id));
    return found == byId_.end() ? nullptr : &entries[found->second];
}

ResourceEntry* ResourceBank::GetEntry(std::string_view id) {
    // Casting const away is allowed here because this overload runs only on a bank that is not
    // const.
    return const_cast<ResourceEntry*>(std::as_const(*this).GetEntry(id));
}

// Used by the methods that change an amount; GetAmount and GetEntry look up without logging. The
// result is null for an unknown id, and callers then do nothing.
ResourceEntry* ResourceBank::FindOrLog(std::string_view id) {
    ResourceEntry* entry = GetEntry(id);
    if (entry == nullptr) {
        engine::Debug::LogError(std::string(kUnknownIdText) + std::string(id));
    }
    return entry;
}

float ResourceBank::GetAmount(std::string_view id) const {
    const ResourceEntry* entry = GetEntry(id);
    return entry == nullptr ? 0.0f : entry->record.amount;
}

// Callers store the new amount first. The animation still starts from the old figure, since
// RestartDisplay reads the displayed value. The record is upserted after the listeners have run,
// so an amount changed again by a listener is what gets stored.
void ResourceBank::Changed(ResourceEntry& entry, float change, bool alsoServer) {
    entry.RestartDisplay();
    entry.changed.Invoke(change);
    SaveStore::UpsertResourceRecord(entry.record, alsoServer);
}

void ResourceBank::Add(std::string_view id, float amount) {
    if (ResourceEntry* entry = FindOrLog(id)) {
        Increase(*entry, amount);
    }
}

void ResourceBank::AddAt(std::string_view id, float amount, const engine::Vector3& worldPosition) {
    if (ResourceEntry* entry = FindOrLog(id)) {
        entry->flyIcons.Spawn(entry->counterIcon, amount, worldPosition);
        Increase(*entry, amount);
    }
}

void ResourceBank::Increase(ResourceEntry& entry, float amount) {
    entry.record.amount += amount;
    Changed(entry, amount, true);
}

void ResourceBank::SetAmount(std::string_view id, float value) {
    if (ResourceEntry* entry = FindOrLog(id)) {
        const float old = entry->record.amount;
        entry->record.amount = value;
        // Listeners get the difference: 30 set to 50 tells them 20.
        Changed(*entry, value - old, false);
    }
}

bool ResourceBank::Exchange(const ResourceAmount& offer, std::string_view wantedId) {
    // An id the bank does not hold counts as 0 owned, so any positive offer of it fails here.
    if (GetAmount(offer.id) < static_cast<float>(offer.count)) {
        return false;
    }
    const auto [leftover, result] = exchangeTable.Convert(offer);
    // An offer too small for one unit still has the right result id but a count of 0, as with 99
    // at a rate of 100 to 1.
    if (result.id != wantedId || result.count <= 0) {
        return false;
    }
    // Leftover minus offer is the used part as a negative change. Offering 250 at 100 to 1 leaves
    // 50, so 200 are taken and 2 of the result are added.
    Add(offer.id, static_cast<float>(leftover.count - offer.count));
    Add(result.id, static_cast<float>(result.count));
    return true;
}

ExchangeTable::Outcome ResourceBank::PreviewExchange(const ResourceAmount& offer) const {
    return exchangeTable.Convert(offer);
}

std::vector<ExchangeRate> ResourceBank::GetExchangeRates() const {
    return exchangeTable.GetAll();
}

void ResourceBank::Reflect(engine::TypeBuilder<ResourceBank>& type) {
    type.Field("entries", &ResourceBank::entries);
}
ENGINE_REFLECTION(ResourceBank);

}  // namespace brenloch
