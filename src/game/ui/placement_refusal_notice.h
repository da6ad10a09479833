#pragma once
// Says why a defense card dropped on the grid was not placed ("Needs a building below"): a
// short note pops up over the spot, stays a moment and fades, or goes at once when the next
// card is picked up. It never takes a touch.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "game/building/grid_manager.h"

namespace Engine {
class Camera;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine
namespace Project::Building {
struct DropRefusal;
}

namespace Project::UI {

struct PlacementRefusalNoticeSettings {
  Engine::Handle<Engine::CanvasGroup> Group;  ///< On the note's root, which is moved over the spot.
  Engine::Handle<Engine::Text> Label;
  Engine::Handle<Engine::Camera> Camera;      ///< Places the note; the main camera when empty.
  float FadeIn = 0.12f;
  float Hold = 1.4f;
  float FadeOut = 0.35f;
  float Lift = 40;    ///< Reference pixels between the top of the refused shape and the note.
  float Margin = 16;  ///< Kept between the note and the screen's sides.
};

class PlacementRefusalNotice : public Engine::Component {
 public:
  explicit PlacementRefusalNotice(const PlacementRefusalNoticeSettings& settings = {}) : _s(settings) {}
  PlacementRefusalNotice(const PlacementRefusalNotice&) = delete;

  /// What the player is told, in a few words they can act on; empty for a placement.
  static const char* TextFor(Building::PlacementRefusal reason);

  /// Shows the note for the refusal over its spot.
  void Show(const Building::DropRefusal& refusal);
  /// Clears the note at once.
  void Hide();
  /// True from Show until the note has faded out.
  bool IsShowing() const { return _animation.IsActive(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PlaceOver(Engine::Vector2 world);
  void Unsubscribe();

  PlacementRefusalNoticeSettings _s;
  Engine::TweenHandle _animation;
};

}  // namespace Project::UI
