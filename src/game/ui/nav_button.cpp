/*
 * Switches a tab between two sibling objects, one per state, and handles its lock. The component
 * lives on the normal object, so that object is deactivated while the tab is active and the
 * sibling is shown instead. A click changes no state by itself: it raises an event, and a listener
 * is expected to call SetActiveState. Locking is separate from being active and touches only the
 * label colour and the badge. The lock message is a popup shared between tabs, so its animation is
 * restarted rather than stacked.
 */
#include "game/ui/nav_button.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Project {

namespace {
constexpr std::string_view NORMAL_SUFFIX = "_Btn";
constexpr const char* ACTIVE_SUFFIX = "_Active_Btn";

// "Battle_Btn" -> "Battle_Active_Btn"
std::string ActiveSiblingName(const std::string& name) {
  std::string base = name;
  // A name without the suffix is kept whole, so "Shop" would give "Shop_Active_Btn".
  if (base.size() >= NORMAL_SUFFIX.size() && base.compare(base.size() - NORMAL_SUFFIX.size(), NORMAL_SUFFIX.size(), NORMAL_SUFFIX) == 0)
    base.resize(base.size() - NORMAL_SUFFIX.size());
  return base + ACTIVE_SUFFIX;
}

// Puts a face in its resting look at full scale and opacity even when hiding it, so a pop-in that
// was cut short leaves no trace the next time it appears.
void Show(Engine::GameObject& go, Engine::CanvasGroup* group, bool shown) {
  go.SetActive(shown);
  go.GetTransform().SetLocalScale({1, 1});
  if (group) group->SetAlpha(1);
}
}  // namespace

void NavButton::Awake() {
  // A handle given in the settings wins over the name search. If neither yields an object, the
  // handle stays empty and later state changes affect the normal object only.
  if (!_settings.ActiveButton) {
    Engine::Transform* parent = GetTransform().Parent();
    std::string wanted = ActiveSiblingName(GetGameObject().Name());
    if (Engine::Transform* found = parent ? parent->Find(wanted) : nullptr) _settings.ActiveButton = &found->GetGameObject();
  }
  _normalGroup = GetGameObject().GetOrAddComponent<Engine::CanvasGroup>();
  if (Engine::GameObject* active = _settings.ActiveButton.Get())
    _activeGroup = active->GetOrAddComponent<Engine::CanvasGroup>();
  // The colour must be read before the initial lock below, or the locked grey would be remembered
  // as the colour to restore.
  if (Engine::Text* label = _settings.ButtonText.Get()) _originalTextColor = label->GetColor();
  if (_settings.CanBeLocked && _settings.StartsLocked) SetLockedState(true, false);
}

void NavButton::OnDestroy() {
  StopAnimations();
  _message.Kill();
}

void NavButton::OnPointerClick(Engine::PointerEventData&) {
  // The lock is tested first, so a locked tab never raises OnButtonClicked, whatever its active
  // state.
  if (_isLocked) {
    ShowLockMessage();
    OnLockedButtonClicked.Raise();
    return;
  }
  if (_isActive) return;
  OnButtonClicked.Raise();
}

// Leaves the label colour and message animations running, since switching tabs should not cut
// either short.
void NavButton::StopAnimations() {
  _fade.Kill();
  _scale.Kill();
}

// The start values are written before the tweens begin, so the face does not flash at full size.
// With the defaults it grows from 0.85 to 1 while fading from 0 to 1 over 0.2 seconds.
void NavButton::PopIn(Engine::GameObject& shown, Engine::CanvasGroup* group) {
  shown.SetActive(true);
  shown.GetTransform().SetLocalScale({_settings.ScaleFrom, _settings.ScaleFrom});
  if (group) {
    group->SetAlpha(0);
    _fade = Engine::UITweens::Fade(*group, 1, _settings.AnimationDuration).SetEase(Engine::Ease::OutQuad);
  }
  // Scale has its own ease because OutBack overshoots its target, which suits a size but not an
  // opacity.
  _scale = Engine::Tweens::Scale(shown.GetTransform(), 1.f, _settings.AnimationDuration).SetEase(_settings.AnimationEase);
}

void NavButton::SetActiveState(bool isActive) {
  // A repeated call is dropped, so it does not replay the pop-in. SetActiveStateImmediate has no
  // such check and can be used to force both objects into line with the flag.
  if (isActive == _isActive) return;
  _isActive = isActive;
  // A quick switch back may find the previous pop-in still running; it would go on changing a face
  // that is now hidden or being reset.
  StopAnimations();
  Engine::GameObject* active = _settings.ActiveButton.Get();
  if (isActive) {
    GetGameObject().SetActive(false);
    if (active) PopIn(*active, _activeGroup.Get());
  } else {
    if (active) Show(*active, _activeGroup.Get(), false);
    PopIn(GetGameObject(), _normalGroup.Get());
  }
}

void NavButton::SetActiveStateImmediate(bool isActive) {
  _isActive = isActive;
  StopAnimations();
  Show(GetGameObject(), _normalGroup.Get(), !isActive);
  if (Engine::GameObject* active = _settings.ActiveButton.Get()) Show(*active, _activeGroup.Get(), isActive);
}

// The flag and the badge change even when the tab has no label; only the colour step needs one.
void NavButton::SetLockedState(bool isLocked, bool animate) {
  if (!_settings.CanBeLocked) return;
  _isLocked = isLocked;
  if (Engine::GameObject* badge = _settings.LockBadge.Get()) badge->SetActive(isLocked);
  Engine::Text* label = _settings.ButtonText.Get();
  if (!label) return;
  Engine::Color target = isLocked ? LockedTextColor : _originalTextColor;
  // An earlier colour tween still in flight would overwrite the new target.
  _textColor.Kill();
  if (animate) _textColor = Engine::UITweens::ColorTo(*label, target, _settings.AnimationDuration);
  else label->SetColor(target);
}

void NavButton::ShowLockMessage() {
  Engine::GameObject* popup = _settings.LockMessagePopup.Get();
  if (!popup) return;
  if (Engine::Text* text = _settings.LockMessageText.Get()) text->SetText(_settings.LockMessage);
  auto* group = popup->GetOrAddComponent<Engine::CanvasGroup>();
  // Every tab shares the one message: a new press restarts it, whichever tab showed it last.
  Engine::Tweens::KillAll(group);
  _message.Kill();
  popup->SetActive(true);
  group->SetAlpha(0);
  // The callback runs seconds later, so it holds a handle and checks it instead of keeping a raw
  // pointer to the popup.
  Engine::Handle<Engine::GameObject> popupHandle(popup);
  // With the default settings the message lasts 0.2 + 2 + 0.2 = 2.4 seconds before the popup is
  // deactivated.
  Engine::TweenSequence seq = Engine::Tweens::CreateSequence();
  seq.SetLink(group);
  seq.Append(Engine::UITweens::Fade(*group, 1, _settings.AnimationDuration));
  seq.AppendInterval(_settings.LockMessageDuration);
  seq.Append(Engine::UITweens::Fade(*group, 0, _settings.AnimationDuration));
  seq.AppendCallback([popupHandle] {
    if (Engine::GameObject* p = popupHandle.Get()) p->SetActive(false);
  });
  _message = seq;
}

// Reads the shared popup, so it is also true when another tab opened the message, and during both
// fades.
bool NavButton::IsLockMessageShown() const {
  const Engine::GameObject* popup = _settings.LockMessagePopup.Get();
  return popup && popup->ActiveInHierarchy();
}

void NavButton::HideLockMessage() {
  _message.Kill();
  if (Engine::GameObject* popup = _settings.LockMessagePopup.Get()) popup->SetActive(false);
}

void NavButton::ClearListeners() {
  OnButtonClicked.Clear();
  OnLockedButtonClicked.Clear();
}

}  // namespace Project
