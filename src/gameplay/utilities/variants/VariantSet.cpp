/*
 * Switches the objects of one set on or off and tells whether the set is showing; null references
 * are skipped.
 */
#include "src/gameplay/utilities/variants/VariantSet.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void VariantSet::Reflect(engine::TypeBuilder<VariantSet>& type) {
    type.Field("name", &VariantSet::name)
        .Field("objects", &VariantSet::objects)
        .Field("hiddenObjects", &VariantSet::hiddenObjects);
}
ENGINE_REFLECTION(VariantSet);

void VariantSet::Apply(bool show) const {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object != nullptr)
            object->SetActive(show);
    }
    // Runs after the loop above, so an object in both lists ends up inactive even when show is
    // true.
    for (const engine::Ref<engine::GameObject>& object : hiddenObjects) {
        if (object != nullptr)
            object->SetActive(false);
    }
}

bool VariantSet::IsActive() const {
    // The first object stands for the whole set, so an inactive parent of it gives false whatever
    // the others do.
    return !objects.empty() && objects.front() != nullptr && objects.front()->activeInHierarchy();
}

}  // namespace brenloch
