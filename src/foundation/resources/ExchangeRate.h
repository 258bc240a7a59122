#pragma once

#include "src/foundation/resources/ResourceAmount.h"

namespace brenloch {

// How many of one resource buy how many of another.
struct ExchangeRate {
    ResourceAmount from;
    ResourceAmount to;

    bool operator==(const ExchangeRate&) const = default;
};

}  // namespace brenloch
