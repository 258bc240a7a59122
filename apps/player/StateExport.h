#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

// The world state a run leaves behind, for checks to read: the active scene's objects in hierarchy order,
// each with its path, active flag and world pose, its body's velocities and kinematic flag, and per
// collider how many trigger-enter, trigger-exit and collision-enter messages its object was sent; and the
// preferences in memory, every key with its value. Numbers are written in their shortest round-trip form,
// so two equal worlds give equal files.
class StateExport {
public:
    // The most the objects' paths may hold together; every object's path is written whole.
    static constexpr std::size_t kMaxPathBytes = 256u << 20;

    // Throws WriteError when the paths would hold more than kMaxPathBytes.
    static std::string Text();
    // Throws WriteError naming the file when it cannot be written.
    static void Write(const std::filesystem::path& file);

    class WriteError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
};
