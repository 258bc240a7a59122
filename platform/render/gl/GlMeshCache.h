#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;

// The meshes on the graphics device: one vertex array per mesh (positions, normals, colours and texture
// coordinates interleaved, 32-bit indices of every submesh in one buffer), uploaded on first use and again
// when the mesh's version changes. Each vertex array also reads the per-instance attributes (a model
// matrix and a colour) from the instance buffer the renderer fills before each draw. A mesh unused for a
// while is dropped from the device.
class GlMeshCache {
public:
    // Attribute locations the shaders share.
    static constexpr unsigned kPosition = 0;
    static constexpr unsigned kNormal = 1;
    static constexpr unsigned kColor = 2;
    static constexpr unsigned kUv = 3;
    static constexpr unsigned kInstanceModel = 4;  // four columns: 4..7
    static constexpr unsigned kInstanceColor = 8;
    static constexpr int kInstanceFloats = 20;

    struct Submesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    struct Entry {
        unsigned vertexArray = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
        std::vector<Submesh> submeshes;
    };

    explicit GlMeshCache(unsigned instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The device copy of the mesh, up to date, marked used in `frame`.
    const Entry& Get(const Mesh& mesh, std::uint64_t frame);
    // Drops the copies not used since `oldestKeptFrame`.
    void DropUnusedSince(std::uint64_t oldestKeptFrame);

private:
    void Upload(const Mesh& mesh, Entry& entry);
    void BindInstanceAttributes() const;
    static void Release(Entry& entry);

    unsigned instanceBuffer_;
    std::unordered_map<const Mesh*, Entry> entries_;
    std::vector<float> vertexStaging_;
    std::vector<std::uint32_t> indexStaging_;
};

}  // namespace engine
