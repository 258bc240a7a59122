#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// An item of a carousel; its number is shown on the label of the slot that holds it.
class CarouselEntry : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CarouselEntry);

    int number = 0;
};

}  // namespace brenloch
