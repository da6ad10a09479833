#pragma once
// One tab of the menu's tab bar. The component sits on the tab's normal-state object; a
// sibling shows the active state ("Battle_Btn" pairs with "Battle_Active_Btn"). A press on
// an inactive, unlocked tab asks for it; a press on a locked one shows why it is locked.
// Locked tabs stay visible and pressable, their label greyed and a padlock shown.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/event_interfaces.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Project {

struct NavButtonSettings {
  /// The active-state sibling; found by name when empty.
  Engine::Handle<Engine::GameObject> ActiveButton;
  float AnimationDuration = 0.2f;  ///< Seconds of every change of state.
  float ScaleFrom = 0.85f;         ///< Scale a newly shown state pops in from.
  Engine::Ease AnimationEase = Engine::Ease::OutBack;
  bool CanBeLocked = false;
  bool StartsLocked = false;
  std::string LockMessage = "Complete the tutorial to unlock this section.";
  Engine::Handle<Engine::Text> ButtonText;  ///< The label whose colour shows the lock.
  Engine::Handle<Engine::Text> LockMessageText;
  Engine::Handle<Engine::GameObject> LockMessagePopup;
  float LockMessageDuration = 2;  ///< Seconds the message stays fully shown.
  /// Shown while locked (a padlock over the tab's icon); optional.
  Engine::Handle<Engine::GameObject> LockBadge;
};

class NavButton : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  /// The label colour of a locked tab.
  static constexpr Engine::Color LockedTextColor{0.18f, 0.18f, 0.18f, 1};

  explicit NavButton(const NavButtonSettings& settings = {}) : _settings(settings) {}
  NavButton(const NavButton&) = delete;

  Engine::Event<> OnButtonClicked;
  Engine::Event<> OnLockedButtonClicked;

  void SetActiveState(bool isActive);
  void SetActiveStateImmediate(bool isActive);
  /// Ignored unless the tab can be locked.
  void SetLockedState(bool isLocked, bool animate);
  void Lock(bool animate = true) { SetLockedState(true, animate); }
  void Unlock(bool animate = true) { SetLockedState(false, animate); }
  void ShowLockMessage();
  void HideLockMessage();
  void SetLockMessage(const std::string& message) { _settings.LockMessage = message; }
  /// Removes every listener of both events.
  void ClearListeners();

  bool IsActive() const { return _isActive; }
  bool IsLocked() const { return _isLocked; }
  /// Whether the lock message (one popup the tabs share) is on screen.
  bool IsLockMessageShown() const;
  bool CanBeLocked() const { return _settings.CanBeLocked; }
  const std::string& LockMessage() const { return _settings.LockMessage; }

  void OnPointerClick(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PopIn(Engine::GameObject& shown, Engine::CanvasGroup* group);
  void StopAnimations();

  NavButtonSettings _settings;
  bool _isActive = false;
  bool _isLocked = false;
  Engine::Color _originalTextColor = Engine::Color::White();
  Engine::Handle<Engine::CanvasGroup> _normalGroup;
  Engine::Handle<Engine::CanvasGroup> _activeGroup;
  Engine::TweenHandle _fade, _scale, _textColor, _message;
};

}  // namespace Project
