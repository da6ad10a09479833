/*
 * Turns button clicks into purchase events according to the affordability last set by the owner.
 * It takes no money itself: a listener of OnPurchaseAttempt does the buying and reports back
 * through NotifyPurchaseSuccess or NotifyPurchaseFailed, which play the sound and raise the
 * result.
 */
#include "game/ui/purchase_button.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/ui_sfx.h"

namespace Project::UI {

PurchaseButton::PurchaseButton(const PurchaseButtonSettings& s)
    : _button(s.Button),
      _priceText(s.PriceText),
      _affordableColor(s.AffordableColor),
      _notAffordableColor(s.NotAffordableColor),
      _useCompactNumbers(s.UseCompactNumbers),
      _successSFX(s.SuccessSFX),
      _failSFX(s.FailSFX) {}

void PurchaseButton::Awake() {
  if (!_button) _button = GetGameObject().GetComponent<Engine::Button>();
  // Registered with `this` as owner so that OnDestroy can remove exactly these listeners from a
  // button that may outlive the component.
  if (Engine::Button* b = _button.Get()) b->OnClick().Add([this] { Press(); }, this);
}

void PurchaseButton::OnDestroy() {
  if (Engine::Button* b = _button.Get()) b->OnClick().RemoveAllOwner(this);
}

void PurchaseButton::Press() {
  // Checked here as well as on the button, because Press can be called directly. Until SetPrice or
  // SetAffordability says otherwise, a press counts as unaffordable.
  if (!_interactable) return;
  if (!_canAfford) {
    PlayUiSound(_failSFX);
    OnPurchaseFailed.Raise();
    return;
  }
  OnPurchaseAttempt.Raise();
}

void PurchaseButton::SetPrice(int price, bool canAfford) {
  _currentPrice = price;
  _canAfford = canAfford;
  if (Engine::Text* t = _priceText.Get()) t->SetText(_useCompactNumbers ? Engine::StrFormat("{0:N0}", price) : std::to_string(price));
  Recolour();
}

void PurchaseButton::SetAffordability(bool canAfford) {
  _canAfford = canAfford;
  Recolour();
}

void PurchaseButton::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (Engine::Button* b = _button.Get()) b->SetInteractable(interactable);
}

// Leaves the stored price and affordability as they were. SetPrice later replaces the text and
// colour, but presses stay ignored until SetInteractable(true).
void PurchaseButton::SetMaxLevel() {
  if (Engine::Text* t = _priceText.Get()) {
    t->SetText("MAX");
    t->SetColor(_affordableColor);
  }
  SetInteractable(false);
}

void PurchaseButton::NotifyPurchaseSuccess() {
  PlayUiSound(_successSFX);
  OnPurchaseSuccess.Raise();
}

void PurchaseButton::NotifyPurchaseFailed() {
  PlayUiSound(_failSFX);
  OnPurchaseFailed.Raise();
}

void PurchaseButton::Recolour() {
  if (Engine::Text* t = _priceText.Get()) t->SetColor(_canAfford ? _affordableColor : _notAffordableColor);
}

}  // namespace Project::UI
