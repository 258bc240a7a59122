#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One network adapter as the operating system lists it.
struct NetworkAdapter {
    std::string name;
    // The adapter is up and its link is running.
    bool operational = false;
    // The hardware address; empty when the adapter has none.
    std::vector<std::uint8_t> physicalAddress;
};

}  // namespace engine
