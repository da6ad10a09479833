#pragma once
// A hit-point bar over a unit or building: a fill that glides to the share of hit points
// left, a pale ghost behind it that lingers after a hit and then drains, an optional
// colour from red through yellow to green, and optional hiding at full health. It follows
// the health's damage, heals (a King's floor, say) and death.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class SpriteRenderer;
}

namespace Project::Combat {

class UnitHealth;

struct HealthBarUISettings {
  /// Drawn partly filled: its transform's x scale is the fill, from its left edge.
  Engine::Handle<Engine::SpriteRenderer> FillImage;
  Engine::Handle<Engine::SpriteRenderer> DrainImage;  ///< The ghost bar behind the fill; optional.
  /// x scale of the fill and ghost strips at full health; 0 takes the strips' scales when created.
  float FillLength = 0;
  float DrainLength = 0;
  float DrainSpeed = 2;       ///< How fast the drain bar catches up to the current HP (fill per second).
  float DrainDelay = 0.4f;    ///< Seconds to wait before the drain bar starts catching up after damage.
  bool SmoothFill = true;     ///< The main bar animates to new values instead of snapping.
  float FillSpeed = 8;        ///< Speed of the main bar animation (fill per second).
  bool UseColorGradient = false;
  bool HideWhenFull = false;  ///< Hides the bar's children while the hit points are full.
};

class HealthBarUI : public Engine::Component {
 public:
  explicit HealthBarUI(const HealthBarUISettings& settings = {}) : _s(settings) {}
  HealthBarUI(const HealthBarUI& other);

  /// Leaves the old health, follows this one and shows it at once.
  void Bind(UnitHealth* health);
  /// Fill, ghost and colour jump to the health's share now.
  void RefreshImmediate();

  float TargetFill() const { return _targetFill; }
  float DrainFill() const { return _drainFill; }
  /// What the main bar shows now.
  float DisplayedFill() const;

  /// Red, yellow, green by the share of hit points.
  static Engine::Color GradientAt(float fill);
  /// Builds a bar of `size` world units centred at `localPosition` above `owner`, on the
  /// "Effects" sorting layer: dark back, ghost and gradient fill.
  static HealthBarUI* AddWorldBar(Engine::GameObject& owner, Engine::Vector2 localPosition, Engine::Vector2 size,
                                  bool hideWhenFull = false);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const Engine::CloneMap& map) override;
  void Update() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void HandleChanged(bool damaged);
  void SetFill(float fill);
  void SetDrain(float fill);
  void SetChildrenVisible(bool visible);

  HealthBarUISettings _s;
  Engine::Handle<UnitHealth> _health;
  float _targetFill = 1;
  float _drainFill = 1;
  float _drainDelayTimer = 0;
  float _shownFill = 1;
  bool _isSubscribed = false;
};

}  // namespace Project::Combat
