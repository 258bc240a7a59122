#pragma once

namespace brenloch {

// Gives the components of the shared level vocabulary (health, targets, markers, surface effects,
// collider forwarders, variants) the names scenes and prefabs use for them.
void RegisterLevelTypes();

}  // namespace brenloch
