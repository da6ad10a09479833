/*
 * Listens to the object's button while enabled and plays the chosen sound on a click; without a
 * sound or a manager the click stays silent.
 */
#include "game/audio/button_sfx.h"

#include "engine/ui/button.h"
#include "game/audio/sfx_manager.h"

namespace Project {

void ButtonSFX::OnEnable() {
  if (Engine::Button* button = GetComponent<Engine::Button>()) _click = Engine::Subscription(button->OnClick(), [this] { HandleClick(); });
}

// The callback captures this, so the subscription must not outlast the enabled state.
void ButtonSFX::OnDisable() { _click.Reset(); }

void ButtonSFX::HandleClick() {
  if (!_clickSound) return;
  if (SFXManager* manager = SFXManager::Instance()) manager->PlayOneShot(_clickSound);
}

}  // namespace Project
