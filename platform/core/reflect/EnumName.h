#pragma once

namespace engine {

// One value of an enum with the name scenes use for it. An enum is serialized by name once a function
// EnumNames(E) next to it (found by argument-dependent lookup) returns its table:
//
//     enum class DoorState { Open, Closed };
//     inline constexpr engine::EnumName<DoorState> kDoorStateNames[] = {{DoorState::Open, "Open"},
//                                                                      {DoorState::Closed, "Closed"}};
//     constexpr std::span<const engine::EnumName<DoorState>> EnumNames(DoorState) { return kDoorStateNames; }
template <class E>
struct EnumName {
    E value;
    const char* name;
};

}  // namespace engine
