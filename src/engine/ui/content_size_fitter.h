#pragma once
// Sizes its element to the preferred size of its content (a layout group's or a
// graphic's) along the chosen axes, e.g. a scroll view's content growing with its list.
#include "engine/core/component.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
 public:
  FitMode HorizontalFit() const { return _horizontal; }
  void SetHorizontalFit(FitMode m) { _horizontal = m; }
  FitMode VerticalFit() const { return _vertical; }
  void SetVerticalFit(FitMode m) { _vertical = m; }
  /// Resizes the element now (keeping its anchors).
  void ApplyFit();

 private:
  FitMode _horizontal = FitMode::Unconstrained;
  FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace Engine
