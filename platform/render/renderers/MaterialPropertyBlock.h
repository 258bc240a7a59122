#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/math/Vector4.h"

namespace engine {

// Named vector values a renderer draws with over its materials' own, without copying the materials.
// A renderer keeps a copy of the block it is given (Renderer::SetPropertyBlock).
class MaterialPropertyBlock {
public:
    bool isEmpty() const { return vectors_.empty(); }
    bool HasVector(std::string_view property) const { return vectors_.find(property) != vectors_.end(); }
    // The zero vector for a property that is not set.
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, const Vector4& value);
    void Clear() { vectors_.clear(); }

private:
    std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine
