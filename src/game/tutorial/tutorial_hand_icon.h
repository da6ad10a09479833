#pragma once
// A pointing hand that shows where to tap (a press in place, over and over) or where to
// drag (a slide from start to end, over and over). Positions are anchored UI positions.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"

namespace Engine {
class RectTransform;
}

namespace Project::Tutorial {

struct TutorialHandIconSettings {
  Engine::Handle<Engine::RectTransform> HandIcon;  ///< The hand picture.
  float DragDuration = 1.f;
  float StartPause = 0.3f;
  float EndPause = 0.5f;
  Engine::Ease DragEase = Engine::Ease::InOutSine;
};

class TutorialHandIcon : public Engine::Component {
 public:
  explicit TutorialHandIcon(const TutorialHandIconSettings& settings = {}) : _s(settings) {}

  void ShowTapAnimation(Engine::Vector2 position);
  void ShowDragAnimation(Engine::Vector2 start, Engine::Vector2 end);
  void Hide();
  bool IsShown() const;
  /// The hand picture's rectangle (its parent is where positions are measured).
  Engine::RectTransform* Icon() const { return _s.HandIcon.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override { _loop.Kill(); }

 private:
  TutorialHandIconSettings _s;
  Engine::TweenHandle _loop;
};

}  // namespace Project::Tutorial
