#pragma once

namespace brenloch {

// The HUD pieces level triggers use, through the scene's references hub. A scene without one has no HUD:
// the toggles do nothing and the action button reports no press.
void SetActionPromptShown(bool shown);
void SetMainHudShown(bool shown);
bool ActionButtonPressed();

}  // namespace brenloch
