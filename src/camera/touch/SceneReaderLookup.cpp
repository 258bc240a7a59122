/*
 * Gives a component the scene's gesture reader, or switches the component off when there is none.
 */
#include "src/camera/touch/SceneReaderLookup.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "src/camera/touch/TouchGestureReader.h"

namespace brenloch {

bool TakeSceneReader(engine::MonoBehaviour& owner, std::string_view ownerName,
                     engine::Ref<TouchGestureReader>& reader) {
    // A reader assigned beforehand is kept, so the search runs only while the reference is null.
    if (reader == nullptr)
        reader = engine::Object::FindObjectOfType<TouchGestureReader>();
    if (reader != nullptr)
        return true;
    engine::Debug::LogError(std::string(ownerName) + " found no TouchGestureReader in the scene.", &owner);
    owner.SetEnabled(false);
    return false;
}

}  // namespace brenloch
