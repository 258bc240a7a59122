#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "src/foundation/streaming/ChunkContentLoader.h"
#include "src/foundation/streaming/ChunkKey.h"
#include "src/foundation/streaming/StreamingChunk.h"

namespace brenloch {

// Cuts the level's world into a grid of cells on the ground plane and keeps the cells near the player
// present and the far ones absent, through a ChunkContentLoader. At start it holds the game (time
// stopped, player body kinematic, loading overlay shown) while the cells around the player load; then
// a streaming pass every passInterval seconds of real time loads the nearest absent cells within
// loadDistance and unloads the farthest present ones beyond unloadDistance.
class ChunkStreamer : public engine::MonoBehaviour {
public:
    static constexpr float kFirstLoadDelay = 1.0f;
    static constexpr float kOverlayFadeDuration = 1.0f;
    // Grids with more cells are refused as a settings mistake.
    static constexpr long long kMaxChunks = 1 << 20;

    static constexpr std::string_view kLoaderFromReferenceLog = "ChunkStreamer uses the referenced loader ";
    static constexpr std::string_view kLoaderOnObjectLog = "ChunkStreamer uses the loader on its object ";
    static constexpr std::string_view kDefaultLoaderLog = "ChunkStreamer added a SceneObjectChunkLoader";
    static constexpr std::string_view kGridBuiltLog = "ChunkStreamer built its grid, cells: ";
    static constexpr std::string_view kBadGridError = "ChunkStreamer cannot build its grid: ";
    static constexpr std::string_view kFirstLoadStoppedLog = "ChunkStreamer first load stopped at distance ";
    static constexpr std::string_view kFirstLoadCompleteLog = "ChunkStreamer first load complete";
    static constexpr std::string_view kFirstLoadFinishedLog =
        "ChunkStreamer first load finished; the game runs";
    static constexpr std::string_view kPlayerMissingError = "ChunkStreamer has no player; streaming is off";
    static constexpr std::string_view kLoadFailedWarning = "ChunkStreamer: the content of chunk ";
    static constexpr std::string_view kLoadFailedWarningEnd = " failed to load; it will be tried again";
    static constexpr std::string_view kNoLoaderError = "ChunkStreamer has no chunk content loader";

    static engine::Ref<ChunkStreamer> Instance();

    ENGINE_REFLECTED(ChunkStreamer);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Streaming passes run only while active.
    bool isActive() const { return isActive_; }
    void SetIsActive(bool active) { isActive_ = active; }
    bool isFirstLoadDone() const { return firstLoadDone_; }
    // True from the start of the first load until it finishes: game time is stopped meanwhile.
    bool holdingGame() const { return holdingGame_; }
    // Loaded cells over all cells; 0 before the first load has ordered the cells.
    float GetLoadedFraction() const;
    // The cell holding the position, or nullptr outside the grid.
    StreamingChunk* GetChunkAt(const engine::Vector3& position);
    const std::map<ChunkKey, StreamingChunk>& Chunks() const { return chunks_; }
    // The cell of a position (which may lie outside the grid).
    ChunkKey CellOf(const engine::Vector3& position) const;
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int totalChunks() const { return totalChunks_; }
    const engine::Ref<ChunkContentLoader>& loader() const { return loader_; }

    // Loads an Unloaded cell / unloads a Loaded one, beside the passes.
    void LoadChunk(const ChunkKey& key);
    void UnloadChunk(const ChunkKey& key);

    void BeginFirstLoad();
    bool AreChunksAroundPlayerLoaded() const;
    // Unloads every loaded cell through the loader; the next first load would run again.
    engine::Coroutine UnloadAllRoutine();

    float worldSizeX = 1000.0f;
    float worldSizeZ = 1000.0f;
    float chunkSizeX = 100.0f;
    float chunkHeight = 50.0f;
    float chunkSizeZ = 100.0f;
    engine::Vector3 origin;
    float loadDistance = 200.0f;
    float unloadDistance = 250.0f;
    float passInterval = 0.5f;
    int maxLoadsPerPass = 2;
    int maxUnloadsPerPass = 2;
    int preloadCells = 2;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Rigidbody> playerBody;
    engine::Ref<engine::CanvasGroup> loadingOverlay;
    engine::Ref<engine::Camera> viewCamera;
    engine::Ref<engine::Component> loaderReference;

protected:
    // Called after each cell load and unload.
    virtual void OnChunkLoaded(StreamingChunk& chunk) { (void)chunk; }
    virtual void OnChunkUnloaded(StreamingChunk& chunk) { (void)chunk; }

private:
    engine::Ref<ChunkContentLoader> FindLoader();
    void BuildGrid();
    void FinishFirstLoad();
    void FadeOutOverlay();
    StreamingChunk* FindChunk(const ChunkKey& key);
    std::vector<StreamingChunk*> ChunksByDistance(const engine::Vector3& point);

    engine::Coroutine FirstLoad();
    engine::Coroutine FirstLoadRoutine();
    engine::Coroutine LoadChunksInRange();
    std::vector<StreamingChunk*> LoadCandidates(const engine::Vector3& point);
    std::vector<StreamingChunk*> UnloadCandidates(const engine::Vector3& point);
    // From the player's position now; none once the player is gone.
    std::optional<float> DistanceToPlayer(const StreamingChunk& chunk) const;

    // The loader's routine and the streamer's bookkeeping around it.
    engine::Coroutine LoadRoutine(StreamingChunk& chunk);
    engine::Coroutine UnloadRoutine(StreamingChunk& chunk);

    std::map<ChunkKey, StreamingChunk> chunks_;
    engine::Ref<ChunkContentLoader> loader_;
    int columns_ = 0;
    int rows_ = 0;
    int totalChunks_ = 0;
    float passTimer_ = 0.0f;
    bool firstLoadDone_ = false;
    bool holdingGame_ = false;
    bool busy_ = false;
    bool initialPassDone_ = false;
    std::vector<StreamingChunk*> ordered_;
    std::size_t orderedIndex_ = 0;
    std::set<ChunkKey> loadedSet_;
    bool isActive_ = false;
};

}  // namespace brenloch
