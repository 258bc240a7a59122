#include "src/foundation/resources/WholeAmount.h"

#include <cmath>
#include <limits>

namespace brenloch {

std::int64_t WholeAmount(float amount) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(amount))
        return 0;
    const double rounded = std::trunc(static_cast<double>(amount));
    // 2^63 is the first double beyond the range; the lowest value is exactly -2^63.
    if (rounded >= -static_cast<double>(Limits::min()))
        return Limits::max();
    if (rounded <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<std::int64_t>(rounded);
}

}  // namespace brenloch
