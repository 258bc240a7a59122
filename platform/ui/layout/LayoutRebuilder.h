#pragma once

namespace engine {

class RectTransform;

// Runs the layout of a rectangle's subtree: each element's horizontal input (children before parents),
// each controller's horizontal layout (parents before children), then the same vertically. Marked
// layouts are rebuilt at the next canvas update.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Marks the outermost running layout group around the rectangle (the rectangle itself when its
    // parent has none) for the next canvas update.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds every marked layout that still exists (the canvas update calls it).
    static void RebuildMarked();
};

}  // namespace engine
