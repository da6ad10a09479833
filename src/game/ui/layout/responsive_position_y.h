#pragma once
// Moves a UI element's anchored y between a value tuned on a tall phone and one tuned on
// 9:16, by the screen's aspect; applied at start and again whenever the screen changes size.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Project {

struct ResponsivePositionYSettings {
  /// "anchoredPosition.y when on iPhone 1320x2868"
  float IphoneTallY = -981.65f;
  /// "anchoredPosition.y when on 9:16 aspect ratio"
  float NineBySixteenY = 75.91028f;
  float AspectTolerance = 0.01f;
};

class ResponsivePositionY : public Engine::Component {
 public:
  explicit ResponsivePositionY(const ResponsivePositionYSettings& settings = {}) : _s(settings) {}

  /// The y for a screen of this size.
  float CalculateY(Engine::Vector2 screenSize) const;
  void ApplyPosition();

 protected:
  void Start() override;
  void Update() override;

 private:
  ResponsivePositionYSettings _s;
  Engine::Vector2 _lastScreenSize;
};

struct ViewportResponsiveLayoutSettings {
  float IphoneTallBottom = 37.9f;
  float NineBySixteenBottom = 250.32f;
  float AspectTolerance = 0.01f;
};

/// The same rule for the bottom offset of an element's rectangle (a viewport's lower edge).
class ViewportResponsiveLayout : public Engine::Component {
 public:
  explicit ViewportResponsiveLayout(const ViewportResponsiveLayoutSettings& settings = {}) : _s(settings) {}

  float CalculateBottom(Engine::Vector2 screenSize) const;
  void ApplyLayout();

 protected:
  void Start() override;
  void Update() override;

 private:
  ViewportResponsiveLayoutSettings _s;
  Engine::Vector2 _lastScreenSize;
};

}  // namespace Project
