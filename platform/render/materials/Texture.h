#pragma once

#include <string>
#include <string_view>

#include "platform/core/object/Object.h"
#include "platform/core/object/Ref.h"

namespace engine {

// An image on the graphics device. Headless runs keep no pixels: a texture is its name and its size,
// which is what layout code reads.
class Texture : public Object {
public:
    // Use Create: textures live in the world until destroyed.
    Texture(std::string name, int width, int height);

    // A texture of width x height pixels; a width or height below 1 is refused with an error (empty Ref).
    static Ref<Texture> Create(std::string name, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

protected:
    // False, with an error naming the caller and the texture, for a width or height below 1.
    static bool HasValidSize(std::string_view caller, const std::string& name, int width, int height);

private:
    int width_;
    int height_;
};

}  // namespace engine
