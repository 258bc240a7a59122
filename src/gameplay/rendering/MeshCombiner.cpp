/*
 * Bakes the meshes of a hierarchy into one mesh: the filters are gathered and checked, the object
 * is parked at the origin, one of two combine paths builds the new mesh, and a shared last step
 * installs it and deals with the sources. The filter list carries the main rule of the code: entry
 * 0 is the object's own filter, which receives the result, and the sources start at entry 1.
 * Meshes are built off to the side and installed only once all combining has succeeded, so a
 * refused combine leaves the filters, materials and sources as they were.
 */
#include "src/gameplay/rendering/MeshCombiner.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/materials/Material.h"
#include "platform/render/mesh/CombineInstance.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace brenloch {
namespace {

using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

// Takes a transform out of its parent to the origin, unrotated and unscaled, for as long as it lives,
// and then puts it back: parent, sibling index and local placement, on every way out of a combine.
class MeshCombinerParking {
public:
    // The members are filled from the transform before the body moves it, so they hold the
    // original placement. A root object gives a null parent, which the destructor hands back
    // unchanged.
    explicit MeshCombinerParking(engine::Transform& transform)
        : transform_(transform),
          parent_(transform.parent()),
          siblingIndex_(transform.GetSiblingIndex()),
          localPosition_(transform.localPosition()),
          localRotation_(transform.localRotation()),
          localScale_(transform.localScale()) {
        // With false the local values stay as they are instead of being recomputed to hold the
        // world placement; the next two calls overwrite them anyway.
        transform.SetParent(nullptr, false);
        transform.SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
        transform.SetLocalScale(engine::Vector3::one());
    }
    ~MeshCombinerParking() {
        // The object may have been destroyed while it was parked; then there is nothing left to
        // put back.
        if (transform_ == nullptr)
            return;
        // The parent comes first, because the sibling index counts among that parent's children
        // and the stored position, rotation and scale are relative to it.
        transform_->SetParent(parent_.get(), false);
        transform_->SetSiblingIndex(siblingIndex_);
        transform_->SetLocalPositionAndRotation(localPosition_, localRotation_);
        transform_->SetLocalScale(localScale_);
    }
    // A copy would put the transform back a second time, at the end of its own life.
    MeshCombinerParking(const MeshCombinerParking&) = delete;
    MeshCombinerParking& operator=(const MeshCombinerParking&) = delete;

private:
    engine::Ref<engine::Transform> transform_;
    engine::Ref<engine::Transform> parent_;
    int siblingIndex_;
    engine::Vector3 localPosition_;
    engine::Quaternion localRotation_;
    engine::Vector3 localScale_;
};

// The matrix leads from the source to the world, which equals the object's own space only while
// the object is parked, so entries must be built during the life of the MeshCombinerParking in
// Combine.
engine::CombineInstance MeshCombinerEntry(const engine::MeshFilter& source, int subMeshIndex) {
    return {source.sharedMesh(), subMeshIndex, source.transform().localToWorldMatrix()};
}

// What a renderer draws with, slot by slot: its shared materials, or copies of its own instances where a
// scene gave it those (inline materials) or something changed them.
MaterialList MeshCombinerDrawnMaterials(const engine::MeshRenderer* renderer) {
    MaterialList drawn;
    if (renderer == nullptr)
        return drawn;
    const MaterialList& shared = renderer->sharedMaterials();
    for (std::size_t slot = 0; slot < renderer->drawnMaterialCount(); ++slot) {
        const engine::Material* material = renderer->drawnMaterial(slot);
        // Keeping the shared pointer itself lets renderers with the same shared material fall into
        // one group, since materials are compared by identity. A copy equals nothing but itself,
        // so an instanced material gets a group of its own.
        if (slot < shared.size() && shared[slot].get() == material)
            drawn.push_back(shared[slot]);
        else
            drawn.push_back(material != nullptr ? std::make_shared<engine::Material>(*material) : nullptr);
    }
    return drawn;
}

// The distinct materials of the sources (all but the first entry), in first-seen order (by identity).
MaterialList MeshCombinerDistinctMaterials(const std::vector<MaterialList>& slotsOfSources) {
    // The order matters, because a material's place in this list becomes its sub-mesh index.
    // Sources with the slots {A, B} and {B, C} give A, B, C. A null slot counts as a material too
    // and takes one place.
    MaterialList materials;
    for (std::size_t i = 1; i < slotsOfSources.size(); ++i) {
        for (const auto& material : slotsOfSources[i]) {
            if (std::find(materials.begin(), materials.end(), material) == materials.end())
                materials.push_back(material);
        }
    }
    return materials;
}

}  // namespace

void MeshCombiner::Reflect(engine::TypeBuilder<MeshCombiner>& type) {
    // The options are registered with their setters, so values that arrive through reflection also
    // pass the checks that keep the source options exclusive.
    type.Property("multiMaterial", &MeshCombiner::multiMaterial, &MeshCombiner::SetMultiMaterial)
        .Property("includeInactive", &MeshCombiner::includeInactive, &MeshCombiner::SetIncludeInactive)
        .Property("deactivateSources", &MeshCombiner::deactivateSources, &MeshCombiner::SetDeactivateSources)
        .Property("disableSourceRenderers", &MeshCombiner::disableSourceRenderers,
                  &MeshCombiner::SetDisableSourceRenderers)
        .Property("secondaryUvSet", &MeshCombiner::secondaryUvSet, &MeshCombiner::SetSecondaryUvSet)
        .Property("destroySources", &MeshCombiner::destroySources, &MeshCombiner::SetDestroySources)
        .Property("saveFolder", &MeshCombiner::saveFolder, &MeshCombiner::SetSaveFolder)
        .Field("skipFilters", &MeshCombiner::skipFilters)
        .Method("Combine", &MeshCombiner::Combine)
        .Method("CheckKeepOptions", &MeshCombiner::CheckKeepOptions)
        .Method("CheckDestroyOption", &MeshCombiner::CheckDestroyOption);
}
ENGINE_REFLECTION(MeshCombiner);

void MeshCombiner::SetDeactivateSources(bool value) {
    deactivateSources_ = value;
    CheckKeepOptions();
}

void MeshCombiner::SetDisableSourceRenderers(bool value) {
    disableSourceRenderers_ = value;
    CheckKeepOptions();
}

void MeshCombiner::SetDestroySources(bool value) {
    destroySources_ = value;
    CheckDestroyOption();
}

void MeshCombiner::CheckKeepOptions() {
    // Of two conflicting options the one set last wins. The two keep options may be on together.
    if (deactivateSources_ || disableSourceRenderers_)
        destroySources_ = false;
}

void MeshCombiner::CheckDestroyOption() {
    if (destroySources_) {
        // The fields are written directly on purpose: SetDeactivateSources(false) would run
        // CheckKeepOptions, which clears the destroy option again if disableSourceRenderers_ is
        // still on.
        deactivateSources_ = false;
        disableSourceRenderers_ = false;
    }
}

void MeshCombiner::Combine(bool log) {
    if (GetComponent<engine::MeshFilter>() == nullptr) {
        engine::Debug::LogError("MeshCombiner: '" + gameObject().name() + "' needs a MeshFilter of its own",
                                this);
        return;
    }
    // Gathering and checking come before the parking, so a combine that is turned down here never
    // moves the object.
    const FilterList filters = GatherFilters();
    if (!CanCombine(filters))
        return;
    // The sources' matrices are then relative to the object.
    const MeshCombinerParking parking(transform());
    if (multiMaterial_)
        CombinePerMaterial(filters, log);
    else
        CombineSingleMaterial(filters, log);
}

MeshCombiner::FilterList MeshCombiner::GatherFilters() {
    FilterList filters = GetComponentsInChildren<engine::MeshFilter>(includeInactive_);
    const engine::Ref<engine::MeshFilter> own = GetComponent<engine::MeshFilter>();
    // The own filter has to leave the skip list before the list is applied; otherwise it would be
    // erased from the filters and a source would take its place at entry 0.
    std::erase_if(skipFilters, [&own](const engine::Ref<engine::MeshFilter>& skip) {
        return skip == own || skip == nullptr;
    });
    for (const auto& skip : skipFilters)
        std::erase(filters, skip);
    return filters;
}

bool MeshCombiner::CanCombine(const FilterList& filters) const {
    // An inactive object finds no filters of its own unless inactive ones are gathered too.
    if (filters.empty()) {
        engine::Debug::LogError("MeshCombiner: '" + gameObject().name() + "' is inactive; nothing to combine",
                                this);
        return false;
    }
    // Per-material combining writes its material list to the object's own renderer, while the
    // single-material path writes to the first renderer found, which may sit on a child.
    const bool hasRenderer = multiMaterial_
                                 ? GetComponent<engine::MeshRenderer>() != nullptr
                                 : !GetComponentsInChildren<engine::MeshRenderer>(includeInactive_).empty();
    if (!hasRenderer) {
        engine::Debug::LogError("MeshCombiner: '" + gameObject().name() + "' needs a MeshRenderer " +
                                    (multiMaterial_ ? "of its own" : "on it or beneath it"),
                                this);
        return false;
    }
    // The search starts at entry 1 because the own filter's mesh is replaced and not merged, so it
    // may be missing. The step past begin is valid because an empty list has already returned.
    const auto withoutMesh = std::find_if(filters.begin() + 1, filters.end(),
                                          [](const auto& filter) { return filter->sharedMesh() == nullptr; });
    if (withoutMesh != filters.end()) {
        engine::Debug::LogError("MeshCombiner: the source '" + (*withoutMesh)->gameObject().name() +
                                    "' of '" + gameObject().name() + "' has no mesh",
                                this);
        return false;
    }
    return true;
}

void MeshCombiner::CombineSingleMaterial(const FilterList& filters, bool log) {
    std::vector<engine::CombineInstance> entries;
    std::int64_t vertexTotal = 0;
    for (std::size_t i = 1; i < filters.size(); ++i) {
        // Sub-mesh 0 of each source goes in, and the merge turns them all into one sub-mesh.
        entries.push_back(MeshCombinerEntry(*filters[i], 0));
        vertexTotal += filters[i]->sharedMesh()->vertexCount();
    }
    auto mesh = NewMesh(gameObject().name(), vertexTotal);
    if (!CombineInto(*mesh, entries, true))
        return;
    // The first renderer (the object's own when it has one) draws with the second one's first material.
    const auto renderers = GetComponentsInChildren<engine::MeshRenderer>(includeInactive_);
    MaterialList material;
    if (renderers.size() >= 2) {
        // The material is read before Finish runs, since destroying the sources may take this
        // renderer with it.
        const MaterialList second = MeshCombinerDrawnMaterials(renderers[1].get());
        material.push_back(second.empty() ? nullptr : second.front());
    }
    renderers.front()->SetSharedMaterials(std::move(material));
    Finish(filters, std::move(mesh), vertexTotal, std::nullopt, log);
}

void MeshCombiner::CombinePerMaterial(const FilterList& filters, bool log) {
    const engine::Ref<engine::MeshRenderer> own = GetComponent<engine::MeshRenderer>();
    // Runs parallel to filters, own entry included, so index i means the same object in both. The
    // lists are built once and reused below: a second call would make new copies of instanced
    // materials, and those would match nothing in the distinct list.
    std::vector<MaterialList> slotsOfSources;
    for (const auto& filter : filters)
        slotsOfSources.push_back(
            MeshCombinerDrawnMaterials(filter->GetComponent<engine::MeshRenderer>().get()));
    MaterialList materials = MeshCombinerDistinctMaterials(slotsOfSources);
    if (materials.empty()) {
        // Nothing would be drawn: the sources stay as they are.
        engine::Debug::LogError("MeshCombiner: no source of '" + gameObject().name() + "' has a material",
                                this);
        return;
    }
    std::vector<engine::CombineInstance> perMaterial;
    // Each entry counts its mesh's whole vertex count, also a mesh that comes once per slot.
    std::int64_t vertexTotal = 0;
    // First pass: for each material, the matching sub-meshes of all sources are merged into one
    // mesh. The slot number serves as the sub-mesh index.
    for (const auto& material : materials) {
        std::vector<engine::CombineInstance> entries;
        for (std::size_t i = 1; i < filters.size(); ++i) {
            const MaterialList& slots = slotsOfSources[i];
            for (std::size_t slot = 0; slot < slots.size(); ++slot) {
                if (slots[slot] != material)
                    continue;
                entries.push_back(MeshCombinerEntry(*filters[i], static_cast<int>(slot)));
                // The total runs on across materials. Two sources of 1000 vertices that both use
                // materials A and B give 2000 after A and 4000 after B, so it is never below the
                // count of the mesh being built.
                vertexTotal += filters[i]->sharedMesh()->vertexCount();
            }
        }
        auto merged = NewMesh("", vertexTotal);
        if (!CombineInto(*merged, entries, true))
            return;
        // The identity matrix is right here because the first pass has already brought the
        // vertices into the object's space.
        perMaterial.push_back({std::move(merged), 0, engine::Matrix4x4::identity()});
    }
    auto mesh = NewMesh(gameObject().name(), vertexTotal);
    // Second pass: sub-meshes are kept apart, so sub-mesh n holds the geometry of materials[n] and
    // the renderer's list can be set in the same order.
    if (!CombineInto(*mesh, perMaterial, false))
        return;
    // Read before the list is moved into the renderer, which would leave its size unreliable.
    const std::size_t materialCount = materials.size();
    own->SetSharedMaterials(std::move(materials));
    Finish(filters, std::move(mesh), vertexTotal, materialCount, log);
}

std::shared_ptr<engine::Mesh> MeshCombiner::NewMesh(std::string name, std::int64_t vertexTotal) const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    // The format is chosen from the expected total before any geometry goes in. A total exactly at
    // the limit keeps the default format.
    if (vertexTotal > engine::Mesh::kMaxUInt16Vertices)
        mesh->SetIndexFormat(engine::IndexFormat::UInt32);
    return mesh;
}

bool MeshCombiner::CombineInto(engine::Mesh& mesh, const std::vector<engine::CombineInstance>& entries,
                               bool mergeSubMeshes) const {
    if (mesh.CombineMeshes(entries, mergeSubMeshes, true))
        return true;
    engine::Debug::LogError("MeshCombiner: '" + gameObject().name() + "' was not combined", this);
    return false;
}

void MeshCombiner::Finish(const FilterList& filters, std::shared_ptr<engine::Mesh> mesh,
                          std::int64_t vertexTotal, std::optional<std::size_t> materialCount, bool log) {
    // Has to be read before the mesh is moved into the filter.
    const bool wide = mesh->indexFormat() == engine::IndexFormat::UInt32;
    filters.front()->SetSharedMesh(std::move(mesh));
    HandleSources(filters);
    if (!log)
        return;
    std::string line = std::string(wide ? "MeshCombiner: combined a large mesh (32-bit indices) for '"
                                        : "MeshCombiner: combined a mesh (16-bit indices) for '") +
                       gameObject().name() + "': " + std::to_string(filters.size() - 1) + " sources";
    // Only the per-material path passes a count; the single-material path leaves this part out of
    // the line.
    if (materialCount)
        line += ", " + std::to_string(*materialCount) + " materials";
    line += ", " + std::to_string(vertexTotal) + (wide ? " vertices, above the 16-bit limit." : " vertices.");
    engine::Debug::Log(line, this);
}

void MeshCombiner::HandleSources(const FilterList& filters) {
    for (std::size_t i = 1; i < filters.size(); ++i) {
        // A source beneath another source went with it when that one was destroyed.
        if (filters[i] == nullptr)
            continue;
        engine::GameObject& source = filters[i]->gameObject();
        if (destroySources_) {
            // Takes the whole object with everything beneath it, at once, so that filters further
            // down the list already read as null when the loop reaches them.
            engine::Object::DestroyImmediate(source);
            continue;
        }
        // The two keep options can both apply. Deactivating switches off the whole object and its
        // children, while the other option stops only its renderer and leaves its remaining
        // components running.
        if (deactivateSources_)
            source.SetActive(false);
        if (disableSourceRenderers_) {
            if (auto renderer = source.GetComponent<engine::MeshRenderer>())
                renderer->SetEnabled(false);
        }
    }
}

}  // namespace brenloch
