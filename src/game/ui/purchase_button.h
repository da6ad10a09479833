#pragma once
// The price button of an upgrade: shows the price in the affordable or the lacking colour,
// "MAX" when nothing is left to buy. A press on an unaffordable price answers with the fail
// sound instead of trying the purchase.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Project {
class SFXClip;
}

namespace Project::UI {

struct PurchaseButtonSettings {
  Engine::Handle<Engine::Button> Button;  ///< On the same object when empty.
  Engine::Handle<Engine::Text> PriceText;
  Engine::Color AffordableColor{0.2f, 0.9f, 0.3f, 1};
  Engine::Color NotAffordableColor{0.9f, 0.2f, 0.2f, 1};
  bool UseCompactNumbers = true;
  const SFXClip* SuccessSFX = nullptr;
  const SFXClip* FailSFX = nullptr;
};

class PurchaseButton : public Engine::Component {
 public:
  explicit PurchaseButton(const PurchaseButtonSettings& settings = {});

  /// A press that may buy: the price was affordable.
  Engine::Event<> OnPurchaseAttempt;
  Engine::Event<> OnPurchaseSuccess;
  Engine::Event<> OnPurchaseFailed;

  int CurrentPrice() const { return _currentPrice; }
  bool CanAfford() const { return _canAfford; }
  bool IsInteractable() const { return _interactable; }
  /// The button it listens to.
  Engine::Handle<Engine::Button> GetButton() const { return _button; }
  const Engine::Text* PriceText() const { return _priceText.Get(); }

  /// What the button's click does (also callable directly).
  void Press();
  void SetPrice(int price, bool canAfford);
  void SetAffordability(bool canAfford);
  void SetInteractable(bool interactable);
  /// "MAX" in the affordable colour; presses are ignored.
  void SetMaxLevel();
  void NotifyPurchaseSuccess();
  void NotifyPurchaseFailed();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Recolour();

  Engine::Handle<Engine::Button> _button;
  Engine::Handle<Engine::Text> _priceText;
  Engine::Color _affordableColor;
  Engine::Color _notAffordableColor;
  bool _useCompactNumbers;
  const SFXClip* _successSFX;
  const SFXClip* _failSFX;
  int _currentPrice = 0;
  bool _canAfford = false;
  bool _interactable = true;
};

}  // namespace Project::UI
