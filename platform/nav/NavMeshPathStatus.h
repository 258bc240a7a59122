#pragma once

namespace engine {

// How far a calculated path reaches: to the target, to the reachable point nearest it, or nowhere.
enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

}  // namespace engine
