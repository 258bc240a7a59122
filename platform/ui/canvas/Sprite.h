#pragma once

#include <memory>
#include <string>

#include "platform/core/object/Object.h"

namespace engine {

// A sprite asset. Headless there is no texture: a sprite is its name, which is what the game compares
// and shows in logs.
class Sprite : public Object {
public:
    static std::shared_ptr<Sprite> Create(std::string name) {
        return std::shared_ptr<Sprite>(new Sprite(std::move(name)));
    }

private:
    explicit Sprite(std::string name) : Object(std::move(name)) {}
};

}  // namespace engine
