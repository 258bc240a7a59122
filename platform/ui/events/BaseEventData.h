#pragma once

namespace engine {

// What every UI event carries: whether a handler marked it as used.
struct BaseEventData {
    virtual ~BaseEventData() = default;

    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
