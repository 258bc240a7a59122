#pragma once

#include <string>

namespace engine {

// A component another type needs beside it before it can act at all, as a level author places it: by
// its scene name, on the same object, on an object above it (a canvas over a control), or anywhere in
// the scene (a window that a trigger opens).
struct Companion {
    enum class Place { SameObject, Parent, Scene };

    std::string type;
    Place place = Place::SameObject;
};

}  // namespace engine
