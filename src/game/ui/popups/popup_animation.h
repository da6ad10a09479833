#pragma once
// The open and close animation the menu's popups share: a fade group on the popup's object
// and a panel that scales up from a little below full size. Interactive only once fully in.
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"

namespace Engine {
class CanvasGroup;
class GameObject;
}  // namespace Engine

namespace Project {

struct PopupAnimationSettings {
  /// "Duration of open/close animation"
  float AnimationDuration = 0.3f;
  /// "Scale to start from when opening"
  float ScaleFrom = 0.85f;
  /// "Easing for open animation"
  Engine::Ease OpenEase = Engine::Ease::OutBack;
  /// "Easing for close animation"
  Engine::Ease CloseEase = Engine::Ease::InBack;
};

class PopupAnimation {
 public:
  explicit PopupAnimation(const PopupAnimationSettings& settings = {}) : _s(settings) {}

  /// Takes (or adds) the fade group on `popup`; the panel that scales is `panel`, else the popup.
  void Setup(Engine::GameObject& popup, Engine::GameObject* panel);
  bool IsSetUp() const { return _popup.Get() != nullptr; }
  /// Hidden at once, with scale and opacity reset so a later opening starts clean.
  void CloseImmediately();
  void Open();
  void Close();
  void StopTweens();

 private:
  void MakeInert(Engine::CanvasGroup& group);
  void ResetPanel();

  PopupAnimationSettings _s;
  Engine::Handle<Engine::GameObject> _popup;
  Engine::Handle<Engine::GameObject> _panel;
  Engine::Handle<Engine::CanvasGroup> _group;
  Engine::TweenHandle _fade;
  Engine::TweenHandle _scale;
};

}  // namespace Project
