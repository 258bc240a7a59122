#pragma once

#include "src/foundation/save/records/VariantRecord.h"

namespace brenloch {

// A variant changed by the backend: the same id and two flags as the stored variant record.
using VariantChange = VariantRecord;

}  // namespace brenloch
