#pragma once
// A King's hit-point bar on the battle screen: a filled image that glides to the King's
// share of hit points, a pale ghost behind it that lingers after each hit and then drains,
// a colour from red through yellow to green, and the share as a percentage. It reads the
// hit points every frame, so heals (the King's hit-point floor) show as surely as damage.
// Once the King is gone from the field the bar keeps its last share. Where a hit-point floor
// protects the King (the second match), a tick marks the floor on the bar and a word says so
// while the floor holds him, so that hits that no longer count do not look uncounted.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/combat/unit_health.h"
#include "game/match/king_hp_binder.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
class UIImage;
}  // namespace Engine

namespace Project::UI {

struct KingHealthBarSettings {
  Engine::Handle<Engine::UIImage> Fill;   ///< Filled image showing the hit points.
  Engine::Handle<Engine::UIImage> Ghost;  ///< Filled image behind it that drains after a hit.
  Engine::Handle<Engine::Text> Value;     ///< "100%".
  /// Shown while the King stands on his floor; none: not shown.
  Engine::Handle<Engine::GameObject> ProtectedMark;
  /// A thin mark on the bar, put at the floor's share while there is one; none: not shown.
  Engine::Handle<Engine::RectTransform> FloorTick;
  float FillSpeed = 2.5f;   ///< Fill per second toward the hit points.
  float DrainDelay = 0.4f;  ///< Seconds the ghost waits after a drop.
  float DrainSpeed = 0.8f;  ///< Ghost fill per second once it moves.
};

class KingHealthBar : public Combat::IHealthBar {
 public:
  explicit KingHealthBar(const KingHealthBarSettings& settings = {});
  KingHealthBar(const KingHealthBar&) = delete;

  /// Follows this health from now on and shows it at once (null shows a full bar).
  void Bind(Combat::UnitHealth* health) override;
  bool IsBound() const { return _health.IsAlive(); }
  /// The share of hit points the bar moves toward, 0..1.
  float TargetFill() const { return _target; }
  /// What the main bar shows now.
  float DisplayedFill() const { return _shown; }
  float GhostFill() const { return _ghostFill; }
  /// Where the floor that protects the King lies, as a share of his hit points (0: none),
  /// asked every frame: the protection may come on after the bar is built.
  void SetFloorSource(std::function<float()> floorShare) { _floorShare = std::move(floorShare); }
  /// True while the King stands on his floor and the bar says so.
  bool ShowsProtected() const { return _showsProtected; }

  /// The bar's colour at a share of hit points.
  static Engine::Color ColorAt(float fill);

 protected:
  void Update() override;

 private:
  float ReadTarget() const;
  void Apply();
  void ShowFloor();

  Engine::Handle<Engine::UIImage> _fill;
  Engine::Handle<Engine::UIImage> _ghost;
  Engine::Handle<Engine::Text> _value;
  Engine::Handle<Engine::GameObject> _protectedMark;
  Engine::Handle<Engine::RectTransform> _floorTick;
  std::function<float()> _floorShare;
  bool _showsProtected = false;
  float _fillSpeed;
  float _drainDelay;
  float _drainSpeed;
  Engine::Handle<Combat::UnitHealth> _health;
  float _target = 1;
  float _shown = 1;
  float _ghostFill = 1;
  float _drainTimer = 0;
  int _shownPercent = -1;
};

}  // namespace Project::UI
