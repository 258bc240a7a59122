#pragma once

#include <optional>
#include <string>

namespace brenloch::test {

// Sets (or, given no value, unsets) an environment variable and restores its earlier state when it goes.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(std::string name, const char* value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    static void Assign(const std::string& name, const char* value);

    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace brenloch::test
