#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brenloch {

// A required argument was empty; the message names the parameter.
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(std::string_view parameter)
        : std::invalid_argument("Value cannot be null: '" + std::string(parameter) + "'."),
          parameter_(parameter) {}

    const std::string& parameter() const { return parameter_; }

private:
    std::string parameter_;
};

// The argument itself, or ArgumentNullError naming it when it is empty.
template <class P>
P ThrowIfNull(P argument, std::string_view parameter) {
    if (argument == nullptr)
        throw ArgumentNullError(parameter);
    return argument;
}

}  // namespace brenloch
