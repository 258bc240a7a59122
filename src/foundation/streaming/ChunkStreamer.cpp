/*
 * Builds a grid of cells and moves each through Unloaded, Loading, Loaded and Unloading as the
 * player moves. Awake picks the loader and builds the grid, Start begins the first load, and
 * Update then starts passes at intervals. The first load and the passes share busy_, which keeps
 * Update from starting a pass while one of them runs, and passes do nothing until initialPassDone_
 * is set. LoadRoutine and UnloadRoutine wrap the loader's work and keep loadedSet_ in step with
 * the cell states.
 */
#include "src/foundation/streaming/ChunkStreamer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/async/WaitForSecondsRealtime.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Tweens.h"
#include "src/foundation/streaming/SceneObjectChunkLoader.h"

namespace brenloch {

namespace {

// Cell indices and counts, clamped so that positions or settings far out of range stay whole numbers
// that the grid arithmetic (in 64 bits) can use.
constexpr double kCellIndexLimit = 1 << 30;

// Converting NaN or an out-of-range double to an integer is undefined, so both are dealt with
// before the cast. The limit of 2^30 also fits an int, which lets callers narrow the result. The
// cast drops fractions, so callers apply floor or ceil first.
long long ClampedCells(double cells) {
    if (std::isnan(cells))
        return 0;
    return static_cast<long long>(std::clamp(cells, -kCellIndexLimit, kCellIndexLimit));
}

bool InRange(long long value, long long count) {
    return value >= 0 && value < count;
}

// The sort is stable, so cells at equal distance keep the order in which they were gathered, by x
// and then z.
void SortByDistance(std::vector<StreamingChunk*>& chunks, const engine::Vector3& point, bool farthestFirst) {
    std::stable_sort(chunks.begin(), chunks.end(), [&](const StreamingChunk* a, const StreamingChunk* b) {
        return farthestFirst ? a->DistanceTo(point) > b->DistanceTo(point)
                             : a->DistanceTo(point) < b->DistanceTo(point);
    });
}

// The loader interface is not itself an engine object, so the name is reached by a cross-cast that
// yields null for a plain implementation.
std::string ObjectName(const ChunkContentLoader& loader) {
    const auto* object = dynamic_cast<const engine::Object*>(&loader);
    return object != nullptr ? object->type().name() : std::string("(not a component)");
}

engine::Ref<ChunkStreamer> currentChunkStreamer;

}  // namespace

engine::Ref<ChunkStreamer> ChunkStreamer::Instance() {
    return currentChunkStreamer;
}

void ChunkStreamer::Reflect(engine::TypeBuilder<ChunkStreamer>& type) {
    type.Field("worldSizeX", &ChunkStreamer::worldSizeX)
        .Field("worldSizeZ", &ChunkStreamer::worldSizeZ)
        .Field("chunkSizeX", &ChunkStreamer::chunkSizeX)
        .Field("chunkHeight", &ChunkStreamer::chunkHeight)
        .Field("chunkSizeZ", &ChunkStreamer::chunkSizeZ)
        .Field("origin", &ChunkStreamer::origin)
        .Field("loadDistance", &ChunkStreamer::loadDistance)
        .Field("unloadDistance", &ChunkStreamer::unloadDistance)
        .Field("passInterval", &ChunkStreamer::passInterval)
        .Field("maxLoadsPerPass", &ChunkStreamer::maxLoadsPerPass)
        .Field("maxUnloadsPerPass", &ChunkStreamer::maxUnloadsPerPass)
        .Field("preloadCells", &ChunkStreamer::preloadCells)
        .Field("player", &ChunkStreamer::player)
        .Field("playerBody", &ChunkStreamer::playerBody)
        .Field("loadingOverlay", &ChunkStreamer::loadingOverlay)
        .Field("viewCamera", &ChunkStreamer::viewCamera)
        .Field("loaderReference", &ChunkStreamer::loaderReference)
        .Method("BeginFirstLoad", &ChunkStreamer::BeginFirstLoad);
}
ENGINE_REFLECTION(ChunkStreamer);

void ChunkStreamer::Awake() {
    // The streamer that woke last is the one Instance returns.
    currentChunkStreamer = this;
    isActive_ = true;
    if (loadingOverlay != nullptr) {
        loadingOverlay->SetAlpha(1.0f);
        loadingOverlay->SetBlocksRaycasts(true);
    }
    if (viewCamera == nullptr)
        viewCamera = engine::Camera::main();
    loader_ = FindLoader();
    BuildGrid();
}

void ChunkStreamer::Start() {
    BeginFirstLoad();
}

void ChunkStreamer::Update() {
    // The timer stands still while busy_ is set, so passInterval counts from the end of one pass
    // to the start of the next.
    if (!isActive_ || player == nullptr || busy_)
        return;
    passTimer_ += engine::Time::unscaledDeltaTime();
    if (passTimer_ >= passInterval) {
        passTimer_ = 0.0f;
        StartCoroutine(LoadChunksInRange());
    }
}

void ChunkStreamer::OnDisable() {
    StopAllCoroutines();
    // The loader may run coroutines of its own, which stopping the streamer's does not reach. The
    // cast gives null for a loader that is not a component.
    if (const auto behaviour = engine::RefCast<engine::MonoBehaviour>(loader_))
        behaviour->StopAllCoroutines();
    isActive_ = false;
    // The routine that was busy is stopped; a later pass may run once the streamer is active again.
    busy_ = false;
}

void ChunkStreamer::OnDestroy() {
    // Only the current instance clears the pointer, so destroying a replaced streamer leaves its
    // successor registered.
    if (currentChunkStreamer == this)
        currentChunkStreamer = nullptr;
}

// An explicit reference wins over a loader on the same object, and a default one is added only
// when neither exists. A reference of a type that is no loader fails the cast and falls through to
// the next choice.
engine::Ref<ChunkContentLoader> ChunkStreamer::FindLoader() {
    if (const auto referenced = engine::RefCast<ChunkContentLoader>(loaderReference)) {
        engine::Debug::Log(std::string(kLoaderFromReferenceLog) + ObjectName(*referenced), this);
        return referenced;
    }
    if (const auto own = GetComponent<ChunkContentLoader>()) {
        engine::Debug::Log(std::string(kLoaderOnObjectLog) + ObjectName(*own), this);
        return own;
    }
    engine::Debug::Log(kDefaultLoaderLog, this);
    return gameObject().AddComponent<SceneObjectChunkLoader>();
}

void ChunkStreamer::BuildGrid() {
    chunks_.clear();
    // Cleared before the checks, so a refused grid leaves zero cells and counts, and lookups then
    // find nothing.
    columns_ = rows_ = totalChunks_ = 0;
    // Written as a negated "greater than" so that NaN is refused too; the sizes are divisors from
    // here on.
    if (!(chunkSizeX > 0.0f && chunkSizeZ > 0.0f)) {
        engine::Debug::LogError(std::string(kBadGridError) + "the cell sizes must be positive", this);
        return;
    }
    // Rounds up so that the world is fully covered: 1000 / 100 gives 10 columns, while 1050 / 100
    // gives 11, the last reaching past the world's edge. Each count is at most 2^30, so their
    // product below fits in 64 bits.
    const long long columns = std::max(0LL, ClampedCells(std::ceil(worldSizeX / chunkSizeX)));
    const long long rows = std::max(0LL, ClampedCells(std::ceil(worldSizeZ / chunkSizeZ)));
    if (columns * rows > kMaxChunks) {
        engine::Debug::LogError(std::string(kBadGridError) + std::to_string(columns) + " x " +
                                    std::to_string(rows) + " cells are too many",
                                this);
        return;
    }
    columns_ = static_cast<int>(columns);
    rows_ = static_cast<int>(rows);
    const engine::Vector3 halfSize{chunkSizeX * 0.5f, chunkHeight * 0.5f, chunkSizeZ * 0.5f};
    for (int i = 0; i < columns_; ++i) {
        for (int j = 0; j < rows_; ++j) {
            StreamingChunk chunk;
            chunk.key = {i, j};
            // The origin is the grid's low corner, not its middle. With origin 0 and the default
            // sizes, column 3 has its centre at x = 3 * 100 + 50 = 350, and y is 25 for every
            // cell.
            chunk.centre = {origin.x + static_cast<float>(i) * chunkSizeX + halfSize.x, origin.y + halfSize.y,
                            origin.z + static_cast<float>(j) * chunkSizeZ + halfSize.z};
            chunk.halfSize = halfSize;
            // Map elements keep their address, which the StreamingChunk pointers held in ordered_
            // and by running routines rely on. Clearing chunks_ would invalidate them.
            chunks_.emplace(chunk.key, std::move(chunk));
        }
    }
    totalChunks_ = static_cast<int>(chunks_.size());
    engine::Debug::Log(std::string(kGridBuiltLog) + std::to_string(totalChunks_), this);
}

ChunkKey ChunkStreamer::CellOf(const engine::Vector3& position) const {
    const auto cell = [](float offset, float size) {
        // Floor keeps positions below the origin out of cell 0: with size 100, an offset of -50
        // gives -1 where truncation would give 0, and 250 gives 2.
        return static_cast<int>(ClampedCells(std::floor(static_cast<double>(offset) / size)));
    };
    return {cell(position.x - origin.x, chunkSizeX), cell(position.z - origin.z, chunkSizeZ)};
}

StreamingChunk* ChunkStreamer::FindChunk(const ChunkKey& key) {
    const auto found = chunks_.find(key);
    return found != chunks_.end() ? &found->second : nullptr;
}

StreamingChunk* ChunkStreamer::GetChunkAt(const engine::Vector3& position) {
    return FindChunk(CellOf(position));
}

// Counts over ordered_, which holds every cell once FirstLoad has filled it. With 25 of 100 cells
// loaded the result is 0.25.
float ChunkStreamer::GetLoadedFraction() const {
    if (totalChunks_ == 0 || ordered_.empty())
        return 0.0f;
    const auto loaded = std::count_if(ordered_.begin(), ordered_.end(), [](const StreamingChunk* chunk) {
        return chunk->state == ChunkState::Loaded;
    });
    return static_cast<float>(loaded) / static_cast<float>(totalChunks_);
}

void ChunkStreamer::LoadChunk(const ChunkKey& key) {
    StreamingChunk* chunk = FindChunk(key);
    // A cell that is already loading or unloading is left alone, so two routines do not work on it
    // at once. This load runs outside busy_ and the per-pass limits.
    if (chunk != nullptr && chunk->state == ChunkState::Unloaded)
        StartCoroutine(LoadRoutine(*chunk));
}

void ChunkStreamer::UnloadChunk(const ChunkKey& key) {
    StreamingChunk* chunk = FindChunk(key);
    if (chunk != nullptr && chunk->state == ChunkState::Loaded)
        StartCoroutine(UnloadRoutine(*chunk));
}

// The player is checked before anything is held, so without one the game keeps running. The body,
// the time scale and holdingGame_ are changed together here and restored together in
// FinishFirstLoad.
void ChunkStreamer::BeginFirstLoad() {
    if (player == nullptr) {
        engine::Debug::LogError(kPlayerMissingError, this);
        return;
    }
    isActive_ = true;
    if (playerBody != nullptr)
        playerBody->SetIsKinematic(true);
    engine::Time::SetTimeScale(0.0f);
    holdingGame_ = true;
    StartCoroutine(FirstLoad());
}

engine::Coroutine ChunkStreamer::FirstLoad() {
    // Waits in real time because the time scale is already 0, and a wait in game time would not
    // end.
    co_await engine::WaitForSecondsRealtime{kFirstLoadDelay};
    if (player == nullptr)
        co_return;
    ordered_ = ChunksByDistance(player->position());
    orderedIndex_ = 0;
    co_await FirstLoadRoutine();
}

std::vector<StreamingChunk*> ChunkStreamer::ChunksByDistance(const engine::Vector3& point) {
    std::vector<StreamingChunk*> all;
    all.reserve(chunks_.size());
    for (auto& [key, chunk] : chunks_)
        all.push_back(&chunk);
    SortByDistance(all, point, false);
    return all;
}

engine::Coroutine ChunkStreamer::FirstLoadRoutine() {
    busy_ = true;
    const engine::Vector3 from = player->position();
    // With the defaults this is 2 * 100 = 200 units. The larger cell side is used, so oblong cells
    // get the wider radius.
    const float radius = static_cast<float>(preloadCells) * std::max(chunkSizeX, chunkSizeZ);
    // ordered_ runs nearest first, so the first cell beyond the radius ends the whole load.
    const auto nextWithinReach = [&] {
        return orderedIndex_ < ordered_.size() && ordered_[orderedIndex_]->DistanceTo(from) <= radius;
    };
    while (nextWithinReach()) {
        // Cells in another state are passed over without using up the limit. The index moves on in
        // either case, so a cell that fails here is not retried by this routine but left to the
        // later passes.
        for (int loads = 0; loads < maxLoadsPerPass && nextWithinReach();) {
            StreamingChunk& chunk = *ordered_[orderedIndex_++];
            if (chunk.state != ChunkState::Unloaded)
                continue;
            co_await LoadRoutine(chunk);
            ++loads;
        }
        // The game can be released before the whole radius is done, as soon as the block around
        // the player is present; the remaining cells load while it runs.
        if (!firstLoadDone_ && AreChunksAroundPlayerLoaded())
            FinishFirstLoad();
        co_await engine::NextFrame{};
    }
    if (orderedIndex_ < ordered_.size())
        engine::Debug::Log(
            std::string(kFirstLoadStoppedLog) + std::to_string(ordered_[orderedIndex_]->DistanceTo(from)),
            this);
    initialPassDone_ = true;
    busy_ = false;
    // The block test cannot succeed when the player stands near the grid's edge or a cell failed
    // to load, so the game is released here at the latest.
    if (!firstLoadDone_)
        FinishFirstLoad();
    engine::Debug::Log(kFirstLoadCompleteLog, this);
}

bool ChunkStreamer::AreChunksAroundPlayerLoaded() const {
    if (player == nullptr)
        return false;
    const ChunkKey centre = CellOf(player->position());
    // A reach of 2 checks a block of 5 x 5 = 25 cells around the player's. Kept in 64 bits so that
    // adding it to a cell index cannot overflow.
    const long long reach = preloadCells;
    for (long long i = centre.x - reach; i <= centre.x + reach; ++i) {
        for (long long j = centre.z - reach; j <= centre.z + reach; ++j) {
            // Cells outside the grid count as not loaded, so the answer is false within
            // preloadCells of an edge.
            if (!InRange(i, columns_) || !InRange(j, rows_))
                return false;
            if (chunks_.at({static_cast<int>(i), static_cast<int>(j)}).state != ChunkState::Loaded)
                return false;
        }
    }
    return true;
}

void ChunkStreamer::FinishFirstLoad() {
    if (firstLoadDone_)
        return;
    firstLoadDone_ = true;
    holdingGame_ = false;
    if (playerBody != nullptr)
        playerBody->SetIsKinematic(false);
    engine::Time::SetTimeScale(1.0f);
    engine::Debug::Log(kFirstLoadFinishedLog, this);
    FadeOutOverlay();
}

void ChunkStreamer::FadeOutOverlay() {
    if (loadingOverlay == nullptr)
        return;
    // The callbacks hold their own reference, so they keep to this overlay even if the field is
    // changed during the fade.
    const engine::Ref<engine::CanvasGroup> overlay = loadingOverlay;
    engine::Tweens::To([overlay] { return overlay->alpha(); },
                       [overlay](const float& alpha) { overlay->SetAlpha(alpha); }, 0.0f,
                       kOverlayFadeDuration)
        .SetUpdate(true)
        .SetTarget(overlay.get())
        .SetLink(overlay->gameObject())
        .OnComplete({*this, [overlay] {
                         // Clicks stay blocked until the fade has ended, not just until it starts.
                         if (overlay != nullptr)
                             overlay->SetBlocksRaycasts(false);
                     }});
}

engine::Coroutine ChunkStreamer::LoadChunksInRange() {
    busy_ = true;
    // Before the first load has completed, cells belong to FirstLoadRoutine, so the pass gives
    // way.
    if (player == nullptr || !initialPassDone_) {
        busy_ = false;
        co_return;
    }
    const engine::Vector3 from = player->position();
    const std::vector<StreamingChunk*> loadCandidates = LoadCandidates(from);
    int loads = 0;
    for (std::size_t next = 0; next < loadCandidates.size() && loads < maxLoadsPerPass; ++next) {
        StreamingChunk& chunk = *loadCandidates[next];
        // Each awaited load can take many frames in which the player moves on, so a candidate is
        // measured again from the present position. One that no longer qualifies is skipped
        // without using up the limit.
        const std::optional<float> distance = DistanceToPlayer(chunk);
        if (chunk.state != ChunkState::Unloaded || !distance || *distance > loadDistance)
            continue;
        co_await LoadRoutine(chunk);
        ++loads;
    }
    // Gathered only after the loads, so it sees the states they left behind.
    const std::vector<StreamingChunk*> unloadCandidates = UnloadCandidates(from);
    int unloads = 0;
    for (std::size_t next = 0; next < unloadCandidates.size() && unloads < maxUnloadsPerPass; ++next) {
        StreamingChunk& chunk = *unloadCandidates[next];
        const std::optional<float> distance = DistanceToPlayer(chunk);
        // The gap between the two distances keeps a cell from being loaded and unloaded in turn at
        // one boundary: with 200 and 250, a cell at 220 stays as it is.
        if (chunk.state != ChunkState::Loaded || !distance || *distance <= unloadDistance)
            continue;
        co_await UnloadRoutine(chunk);
        ++unloads;
    }
    co_await engine::NextFrame{};
    busy_ = false;
}

// Looks only at the block of cells the load distance can reach, cut to the grid. With 200 and
// cells of 100 the reach is 2, so from cell (0, 0) it covers columns and rows 0 to 2. The block's
// corners may lie beyond loadDistance; the caller's own distance test drops those. An empty grid
// gives no candidates.
std::vector<StreamingChunk*> ChunkStreamer::LoadCandidates(const engine::Vector3& point) {
    const ChunkKey cell = CellOf(point);
    const long long reachX = ClampedCells(std::ceil(static_cast<double>(loadDistance) / chunkSizeX));
    const long long reachZ = ClampedCells(std::ceil(static_cast<double>(loadDistance) / chunkSizeZ));
    std::vector<StreamingChunk*> candidates;
    for (long long i = std::max(0LL, cell.x - reachX);
         i <= std::min<long long>(columns_ - 1, cell.x + reachX); ++i) {
        for (long long j = std::max(0LL, cell.z - reachZ);
             j <= std::min<long long>(rows_ - 1, cell.z + reachZ); ++j) {
            StreamingChunk& chunk = chunks_.at({static_cast<int>(i), static_cast<int>(j)});
            if (chunk.state == ChunkState::Unloaded)
                candidates.push_back(&chunk);
        }
    }
    SortByDistance(candidates, point, false);
    return candidates;
}

std::vector<StreamingChunk*> ChunkStreamer::UnloadCandidates(const engine::Vector3& point) {
    std::vector<StreamingChunk*> candidates;
    // Walks all cells, since a loaded one can be any distance away after the player has jumped.
    for (auto& [key, chunk] : chunks_) {
        if (chunk.state == ChunkState::Loaded && chunk.DistanceTo(point) > unloadDistance)
            candidates.push_back(&chunk);
    }
    SortByDistance(candidates, point, true);
    return candidates;
}

std::optional<float> ChunkStreamer::DistanceToPlayer(const StreamingChunk& chunk) const {
    if (player == nullptr)
        return std::nullopt;
    return chunk.DistanceTo(player->position());
}

engine::Coroutine ChunkStreamer::LoadRoutine(StreamingChunk& chunk) {
    // Set before the loader is awaited, so passes and LoadChunk skip this cell in the meantime.
    chunk.state = ChunkState::Loading;
    if (loader_ != nullptr) {
        co_await loader_->LoadChunk(chunk);
    } else {
        engine::Debug::LogError(kNoLoaderError, this);
        chunk.state = ChunkState::Unloaded;
    }
    // A loader that failed has set the chunk back to Unloaded: it stays out of the loaded set, so a
    // later pass tries it again.
    if (chunk.state != ChunkState::Loading && chunk.state != ChunkState::Loaded) {
        engine::Debug::LogWarning(
            std::string(kLoadFailedWarning) + chunk.key.Text() + std::string(kLoadFailedWarningEnd), this);
        co_return;
    }
    // A loader may leave the state at Loading and still count as successful; the state is settled
    // here before the hook sees the chunk.
    chunk.state = ChunkState::Loaded;
    loadedSet_.insert(chunk.key);
    OnChunkLoaded(chunk);
}

engine::Coroutine ChunkStreamer::UnloadRoutine(StreamingChunk& chunk) {
    chunk.state = ChunkState::Unloading;
    if (loader_ != nullptr)
        co_await loader_->UnloadChunk(chunk);
    else
        engine::Debug::LogError(kNoLoaderError, this);
    // Without a loader the cell is still marked absent and the hook still runs, after the error is
    // logged.
    chunk.state = ChunkState::Unloaded;
    loadedSet_.erase(chunk.key);
    OnChunkUnloaded(chunk);
}

engine::Coroutine ChunkStreamer::UnloadAllRoutine() {
    // Lets FinishFirstLoad act again on the next first load; it returns at once while this flag is
    // set.
    firstLoadDone_ = false;
    std::vector<StreamingChunk*> loaded;
    // Keys enter loadedSet_ only through LoadRoutine, from cells of the grid, so at() finds each
    // of them.
    for (const ChunkKey& key : loadedSet_)
        loaded.push_back(&chunks_.at(key));
    if (loader_ != nullptr)
        co_await loader_->UnloadAll(loaded);
    // Settles the states here, whatever the loader left. OnChunkUnloaded is not called on this
    // path, unlike in UnloadRoutine.
    for (const ChunkKey& key : loadedSet_)
        chunks_.at(key).state = ChunkState::Unloaded;
    loadedSet_.clear();
}

}  // namespace brenloch
