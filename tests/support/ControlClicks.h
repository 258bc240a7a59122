#pragma once

#include <string>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/core/object/Ref.h"
#include "tests/support/EngineWorld.h"

namespace engine {
class GameObject;
class Selectable;
}  // namespace engine

namespace brenloch::test {

// What a click at a screen point met: the control whose press it became (the first object from the hit
// one up its parents that takes pointer presses) and the object the pointer's ray hit first, by name;
// empty names where it met nothing.
struct ClickOutcome {
    engine::Vector2 point;
    std::string reached;
    std::string caughtBy;
    // The object whose press it became, told apart from others of its name (the rows of a list).
    engine::Ref<engine::GameObject> reachedObject;
};

// The centre of the rectangle the control is drawn in, in screen pixels: its rect transform's corners
// through its canvas.
engine::Vector2 DrawnCentre(const engine::Selectable& control);

// Whether a person sees the control and can use it: running, interactable, under running screen-space
// canvases, and not faded out by a canvas group above it.
bool IsClickable(const engine::Selectable& control);

// Every control of the loaded scenes a person can click now, in hierarchy order of the scene's objects.
std::vector<engine::Ref<engine::Selectable>> ClickableControls();

// Clicks at the point as a person's mouse does: a move there with the left button's press in one frame
// and its release in the next, through the input queue, then one frame more for what the click set off.
// Tells what took the press, seen as the event system sees it when the press arrives.
ClickOutcome ClickAt(EngineWorld& world, const engine::Vector2& point);

// Clicks the control at the centre of its drawn rectangle.
ClickOutcome ClickControl(EngineWorld& world, const engine::Selectable& control);

// Clicks the clickable control of that name; a test failure when there is none.
ClickOutcome ClickControlNamed(EngineWorld& world, const std::string& name);

}  // namespace brenloch::test
