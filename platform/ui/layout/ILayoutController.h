#pragma once

namespace engine {

// A component that sets the rectangles of its object's children (a layout group), parents first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
