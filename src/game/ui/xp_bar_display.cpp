/*
 * Follows the XP manager: its events and a profile load call Refresh, which reads the progress
 * into a target fill and rewrites the texts, and Update then moves the slider toward that target
 * frame by frame. Start sets the slider's range, subscribes and refreshes once before Update and
 * OnEnable may act. While updates are suppressed the event handlers and Update do nothing, but a
 * direct Refresh still takes effect.
 */
#include "game/ui/xp_bar_display.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/player/player_profile_manager.h"
#include "game/player/player_xp_manager.h"

namespace Project::UI {

XPBarDisplay::XPBarDisplay(XPBarDisplaySettings settings) : _s(std::move(settings)) {}

void XPBarDisplay::Start() {
  if (Engine::Slider* slider = _s.XPBarSlider.Get()) {
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetInteractable(false);
  }
  if (Player::PlayerXPManager* xp = Player::PlayerXPManager::InstanceIfAny()) {
    _events.Add(xp->OnXPGained, [this](int, int, int) { if (!_suppressUpdates) Refresh(); });
    _events.Add(xp->OnMaxLevelReached, [this](int) { if (!_suppressUpdates) Refresh(); });
    _events.Add(xp->OnPlayerLeveledUp, [this](int, int) {
      if (_suppressUpdates) return;
      // Only needed when animating; otherwise Refresh writes the slider itself.
      if (Engine::Slider* slider = _s.XPBarSlider.Get(); slider && _s.AnimateFill) slider->SetValue(0);
      Refresh();
    });
  }
  if (Player::PlayerProfileManager::HasInstance())
    _events.Add(Player::PlayerProfileManager::Instance()->OnProfileLoaded, [this](Player::PlayerProfile&) {
      if (!_suppressUpdates) Refresh();
    });
  Refresh();
  _isInitialized = true;
}

void XPBarDisplay::OnEnable() {
  if (_isInitialized) Refresh();
}

void XPBarDisplay::OnDestroy() { _events.Clear(); }

void XPBarDisplay::SyncTargetFillToSlider() {
  // With the slider's own value as the target, Update finds nothing to move until the next
  // Refresh.
  if (Engine::Slider* slider = _s.XPBarSlider.Get()) _targetFill = slider->Value();
}

void XPBarDisplay::Refresh() {
  Player::PlayerXPManager* xp = Player::PlayerXPManager::InstanceIfAny();
  if (!xp) return;
  _targetFill = Engine::Mathf::Clamp01(xp->XPProgress());
  if (Engine::Slider* slider = _s.XPBarSlider.Get(); slider && !_s.AnimateFill) slider->SetValue(_targetFill);
  if (Engine::Text* t = _s.XPValueText.Get())
    t->SetText(xp->IsMaxLevel() ? _s.MaxLevelText : Engine::StrFormat(_s.XPTextFormat, xp->CurrentXP(), xp->XPRequiredForNextLevel()));
  if (Engine::Text* t = _s.LevelText.Get()) t->SetText(Engine::StrFormat(_s.LevelTextFormat, xp->CurrentLevel()));
}

void XPBarDisplay::ShowProgressText(int xp, int required) {
  if (Engine::Text* t = _s.XPValueText.Get()) t->SetText(Engine::StrFormat(_s.XPTextFormat, xp, required));
}

void XPBarDisplay::Update() {
  Engine::Slider* slider = _s.XPBarSlider.Get();
  if (!_isInitialized || !_s.AnimateFill || _suppressUpdates || !slider) return;
  float value = slider->Value();
  if (Engine::Mathf::Approximately(value, _targetFill)) return;
  // The step is in slider units: at the default speed of 8, a frame of 0.016 s moves the fill by
  // 0.128, so a whole bar takes about 8 frames.
  slider->SetValue(Engine::Mathf::MoveTowards(value, _targetFill, _s.FillSpeed * Engine::Time::DeltaTime()));
}

}  // namespace Project::UI
