#pragma once
// The experience bar: a 0..1 slider filled smoothly toward the player's progress in the
// current level, with optional "XP / required" and level texts. A level-up empties the bar
// first, so it fills again from the left. The currency animation can make it hold still
// while it fills the bar itself, then hand the fill back (SyncTargetFillToSlider).
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Project::UI {

struct XPBarDisplaySettings {
  Engine::Handle<Engine::Slider> XPBarSlider;
  Engine::Handle<Engine::Text> XPValueText;
  Engine::Handle<Engine::Text> LevelText;
  bool AnimateFill = true;
  /// Slider units per second.
  float FillSpeed = 8;
  std::string XPTextFormat = "{0} / {1}";
  std::string LevelTextFormat = "{0}";
  std::string MaxLevelText = "MAX";
};

class XPBarDisplay : public Engine::Component {
 public:
  explicit XPBarDisplay(XPBarDisplaySettings settings = {});

  Engine::Slider* XPBarSlider() const { return _s.XPBarSlider.Get(); }
  float TargetFill() const { return _targetFill; }
  bool SuppressUpdates() const { return _suppressUpdates; }
  void SetSuppressUpdates(bool suppress) { _suppressUpdates = suppress; }
  void SyncTargetFillToSlider();
  void Refresh();
  /// Writes "XP / required" for figures the currency animation is filling the bar with, so
  /// the text counts along with the fill rather than showing the figures from before.
  void ShowProgressText(int xp, int required);

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  XPBarDisplaySettings _s;
  float _targetFill = 0;
  bool _isInitialized = false;
  bool _suppressUpdates = false;
  Engine::SubscriptionSet _events;
};

}  // namespace Project::UI
