/*
 * Joins an object's own name with its type's name into one line.
 */
#include "platform/core/object/ObjectText.h"

#include "platform/core/object/Object.h"
#include "platform/core/reflect/TypeInfo.h"

namespace engine {

std::string ToString(const Object& object) {
    return object.name() + " (" + object.type().name() + ")";
}

}  // namespace engine
