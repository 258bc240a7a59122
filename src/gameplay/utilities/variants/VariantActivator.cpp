/*
 * Switches a prop's look by turning the objects of all sets off and then one set on. Awake builds
 * the name table that ApplyByName needs, so it has to run before Start picks the first look.
 * Random and named choices both end in ApplyIndex, which checks the range before calling Apply.
 */
#include "src/gameplay/utilities/variants/VariantActivator.h"

#include "platform/core/app/Debug.h"
#include "platform/core/math/Random.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
void VariantActivator::Reflect(engine::TypeBuilder<VariantActivator>& type) {
    type.Field("variants", &VariantActivator::variants)
        .Field("startVariant", &VariantActivator::startVariant)
        .Method("ApplyRandom", &VariantActivator::ApplyRandom)
        .Method("ApplyIndex", &VariantActivator::ApplyIndex)
        .Method("ApplyByName", &VariantActivator::ApplyByName);
}
ENGINE_REFLECTION(VariantActivator);

void VariantActivator::Awake() {
    lookup_.clear();
    for (std::size_t i = 0; i < variants.size(); ++i) {
        // emplace leaves an existing key alone: with sets named A, B, A, the name A stays at index
        // 0 and the third set is reported.
        if (!lookup_.emplace(variants[i].name, i).second)
            engine::Debug::LogError("VariantActivator: the variant name '" + variants[i].name +
                                        "' is used twice; the first set keeps it",
                                    this);
    }
}

void VariantActivator::Start() {
    // Only the keyword ignores case; a set name is looked up exactly as written.
    if (TextRules::ToLower(startVariant) == kRandomVariant)
        ApplyRandom();
    else if (!startVariant.empty())
        ApplyByName(startVariant);
}

void VariantActivator::Apply(const VariantSet& set) {
    for (const VariantSet& other : variants) {
        for (const auto* list : {&other.objects, &other.hiddenObjects}) {
            for (const engine::Ref<engine::GameObject>& object : *list) {
                if (object != nullptr)
                    object->SetActive(false);
            }
        }
    }
    // This comes last because sets may share objects, and one just hidden as part of another set
    // must end up active if this set shows it.
    set.Apply(true);
}

void VariantActivator::ApplyRandom() {
    if (!variants.empty())
        ApplyIndex(engine::Random::Range(0, static_cast<int>(variants.size())));
}

void VariantActivator::ApplyIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= variants.size()) {
        engine::Debug::LogError("VariantActivator: there is no variant " + std::to_string(index), this);
        return;
    }
    Apply(variants[static_cast<std::size_t>(index)]);
}

void VariantActivator::ApplyByName(std::string name) {
    if (variants.empty())
        return;
    const auto found = lookup_.find(name);
    // An unknown name falls back to index 0, which exists because an empty list has already
    // returned.
    ApplyIndex(found != lookup_.end() ? static_cast<int>(found->second) : 0);
}

}  // namespace brenloch
