#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Mesh;
class MeshFilter;
struct CombineInstance;
}  // namespace engine

namespace brenloch {

// Merges the meshes of the mesh filters beneath its object into one mesh on the object's own filter,
// either as one sub-mesh drawn with one material or as one sub-mesh per distinct material, then
// deactivates, hides or destroys the merged sources. It runs only when Combine is called (a scene wires
// it to an event). The sources are placed by their matrices relative to the object, which is parked at
// the origin without its parent for the combine and always put back where it stood.
class MeshCombiner : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(MeshCombiner);

    static constexpr const char* kDefaultSaveFolder = "CombinedMeshes";

    // The only entry; `log` asks for one information line once the combine is done. A missing own
    // MeshFilter, renderer or source mesh is a logged error that changes nothing.
    void Combine(bool log);
    // The source options exclude each other: keeping the sources (deactivated or with their renderers
    // off) clears the destroy option, destroying them clears both keep options.
    void CheckKeepOptions();
    void CheckDestroyOption();

    bool multiMaterial() const { return multiMaterial_; }
    void SetMultiMaterial(bool value) { multiMaterial_ = value; }
    bool includeInactive() const { return includeInactive_; }
    void SetIncludeInactive(bool value) { includeInactive_ = value; }
    bool deactivateSources() const { return deactivateSources_; }
    void SetDeactivateSources(bool value);
    bool disableSourceRenderers() const { return disableSourceRenderers_; }
    void SetDisableSourceRenderers(bool value);
    bool destroySources() const { return destroySources_; }
    void SetDestroySources(bool value);
    // Authoring choices of the editor's tools (a second uv set for light maps, where a combined mesh is
    // saved); the running game keeps them and does nothing with them.
    bool secondaryUvSet() const { return secondaryUvSet_; }
    void SetSecondaryUvSet(bool value) { secondaryUvSet_ = value; }
    const std::string& saveFolder() const { return saveFolder_; }
    void SetSaveFolder(std::string value) { saveFolder_ = std::move(value); }

    // Filters never merged; the object's own filter and missing entries leave the list on a combine.
    std::vector<engine::Ref<engine::MeshFilter>> skipFilters;

private:
    using FilterList = std::vector<engine::Ref<engine::MeshFilter>>;

    // The object's own filter first, then the sources in hierarchy order, skipped filters left out.
    FilterList GatherFilters();
    bool CanCombine(const FilterList& filters) const;
    void CombineSingleMaterial(const FilterList& filters, bool log);
    void CombinePerMaterial(const FilterList& filters, bool log);
    std::shared_ptr<engine::Mesh> NewMesh(std::string name, std::int64_t vertexTotal) const;
    // False when the mesh refuses the entries (it logs why; this adds which object stopped).
    bool CombineInto(engine::Mesh& mesh, const std::vector<engine::CombineInstance>& entries,
                     bool mergeSubMeshes) const;
    void Finish(const FilterList& filters, std::shared_ptr<engine::Mesh> mesh, std::int64_t vertexTotal,
                std::optional<std::size_t> materialCount, bool log);
    void HandleSources(const FilterList& filters);

    bool multiMaterial_ = false;
    bool includeInactive_ = false;
    bool deactivateSources_ = true;
    bool disableSourceRenderers_ = false;
    bool secondaryUvSet_ = false;
    bool destroySources_ = false;
    std::string saveFolder_ = kDefaultSaveFolder;
};

}  // namespace brenloch
