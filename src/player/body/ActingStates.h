#pragma once

#include <vector>

#include "src/player/framework/SelectableState.h"

namespace brenloch {

// An ordered list of state classes; a state is included when it is an instance of one of them (a
// derived class counts).
class ActingStates {
public:
    using Test = bool (*)(const SelectableState&);

    template <class... States>
    static ActingStates Of() {
        return ActingStates({&IsInstance<States>...});
    }

    bool Includes(const SelectableState& state) const;

private:
    explicit ActingStates(std::vector<Test> tests) : tests_(std::move(tests)) {}

    template <class State>
    static bool IsInstance(const SelectableState& state) {
        return dynamic_cast<const State*>(&state) != nullptr;
    }

    std::vector<Test> tests_;
};

}  // namespace brenloch
