/*
 * Connects two buttons to a popup animation and keeps the open state, so repeated Open or Close
 * calls do not restart a tween. Awake and Open both run the one-time setup, whichever comes first.
 */
#include "game/ui/popups/settings_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace Project {

void SettingsController::Awake() { EnsureInitialized(); }

void SettingsController::EnsureInitialized() {
  if (_isInitialized) return;
  _isInitialized = true;
  _animation.Setup(GetGameObject(), _s.SettingsPanel.Get());
  if (Engine::Button* open = _s.OpenButton.Get()) _subscriptions.Add(open->OnClick(), [this] { Open(); });
  if (Engine::Button* close = _s.CloseButton.Get()) _subscriptions.Add(close->OnClick(), [this] { Close(); });
  _isOpen = false;
  _animation.CloseImmediately();
}

void SettingsController::OnDestroy() {
  _subscriptions.Clear();
  _animation.StopTweens();
}

void SettingsController::Open() {
  // Must precede the check below, because the setup itself resets _isOpen and hides the panel.
  EnsureInitialized();
  if (_isOpen) return;
  _isOpen = true;
  _animation.Open();
}

void SettingsController::Close() {
  if (!_isOpen) return;
  _isOpen = false;
  _animation.Close();
}

}  // namespace Project
