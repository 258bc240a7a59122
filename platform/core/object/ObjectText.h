#pragma once

#include <string>

namespace engine {

class Object;

// An object's text form: its name and its type's registered name, "Crate (GameObject)".
std::string ToString(const Object& object);

}  // namespace engine
