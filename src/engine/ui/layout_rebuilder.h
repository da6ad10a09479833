#pragma once
// Runs layout: fitters and layout groups, from the given element down, then brings
// the Transforms up to date so that positions can be read at once. Canvases lay
// themselves out every frame before events and drawing; call this after changing
// a layout's children when positions are needed in the same frame.
namespace Engine {

class RectTransform;

class LayoutRebuilder {
 public:
  /// Lays out the element's subtree now.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);

 private:
  static void LayoutTopDown(RectTransform& rect);
};

}  // namespace Engine
