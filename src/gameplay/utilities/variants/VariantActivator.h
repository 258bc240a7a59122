#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/utilities/variants/VariantSet.h"

namespace brenloch {

// Shows one of several looks of a prop and hides the rest. At start-up it shows the start variant by
// name, a random one for "random" (in any case), or leaves the scene as it is when the name is empty.
// Set names are unique: a repeated name is an error and the later set is only reachable by index.
class VariantActivator : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(VariantActivator);

    static constexpr std::string_view kRandomVariant = "random";

    void Awake() override;
    void Start() override;

    // Hides every object of every set, then shows `set`.
    void Apply(const VariantSet& set);
    void ApplyRandom();
    void ApplyIndex(int index);
    // The set of that name, or the first set when no set has it; nothing without sets.
    void ApplyByName(std::string name);

    std::vector<VariantSet> variants;
    std::string startVariant;

private:
    std::map<std::string, std::size_t, std::less<>> lookup_;
};

}  // namespace brenloch
