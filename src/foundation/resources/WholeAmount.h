#pragma once

#include <cstdint>

namespace brenloch {

// An amount as a label draws it, a whole number: its whole part (a balance of 6.7 coins pays for 6), held
// at the largest or smallest whole number when beyond them, 0 when it is no number at all.
std::int64_t WholeAmount(float amount);

}  // namespace brenloch
