#pragma once

#include <stdexcept>

namespace engine {

// Thrown by Settings when the settings file cannot be read or a required setting is missing. The message
// names the file or the key, ready to show to whoever runs the program.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
