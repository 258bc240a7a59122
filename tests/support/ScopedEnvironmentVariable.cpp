/*
 * Keeps a copy of the variable's value before changing it and puts it back on destruction; a null
 * value means unset in both directions.
 */
#include "tests/support/ScopedEnvironmentVariable.h"

#include <stdlib.h>

namespace brenloch::test {

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name, const char* value)
    : name_(std::move(name)) {
    // Copied before Assign, since setenv may invalidate what getenv returned. An empty value still
    // counts as set.
    if (const char* current = getenv(name_.c_str())) {
        previous_ = current;
    }
    Assign(name_, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    Assign(name_, previous_ ? previous_->c_str() : nullptr);
}

void ScopedEnvironmentVariable::Assign(const std::string& name, const char* value) {
    if (value != nullptr) {
        setenv(name.c_str(), value, 1);
    } else {
        unsetenv(name.c_str());
    }
}

}  // namespace brenloch::test
