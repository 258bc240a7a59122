#pragma once

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// One look of a prop: the objects shown with it and the ones hidden with it.
struct VariantSet {
    ENGINE_REFLECTED(VariantSet);

    // Sets every object active as `show` says and every hidden object inactive.
    void Apply(bool show) const;
    // Whether its first object is active in the hierarchy; false for a set without objects.
    bool IsActive() const;

    std::string name;
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<engine::Ref<engine::GameObject>> hiddenObjects;
};

}  // namespace brenloch
