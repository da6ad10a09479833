#pragma once
// The popup where the player buys a new battle id for gems: checks the typed id as it
// changes, explains on the disabled button why it cannot be bought (and in the warning line
// when that button is tapped), colours the price by what the player can afford, and on
// purchase spends the gems and stores the id in one save.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "game/ui/popups/popup_animation.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace Engine

namespace Project {

struct ChangeIDPopupSettings {
  Engine::Handle<Engine::Button> OpenButton;   ///< "Button that opens the Change ID popup"
  Engine::Handle<Engine::Button> CloseButton;  ///< "Button that closes the Change ID popup"
  Engine::Handle<Engine::Button> BuyButton;    ///< "Button to confirm the ID change (active when valid)"
  Engine::Handle<Engine::Button> DisabledButton;  ///< "Disabled button shown when ID change is invalid"
  Engine::Handle<Engine::InputField> IdInput;     ///< "Input field for the new Battle ID"
  Engine::Handle<Engine::Text> PriceText;         ///< "Text displaying the gem price" (only its colour is set)
  Engine::Handle<Engine::Text> DisabledButtonText;  ///< "Text on the disabled button showing error messages"
  Engine::Handle<Engine::Text> WarningText;         ///< "Warning message text element"
  Engine::Handle<Engine::GameObject> PopupPanel;    ///< The panel that scales; empty: the popup itself.
  int IdChangeCost = 100;  ///< "Cost in gems to change Battle ID"
  int MaxIdLength = 12;    ///< "Maximum characters allowed for Battle ID"
  Engine::Color AffordableColor{0.376f, 1.f, 0.251f, 1.f};
  Engine::Color UnaffordableColor{1.f, 0.255f, 0.216f, 1.f};
  std::string EmptyUsernameMessage = "Username cannot be empty";
  std::string SameUsernameMessage = "Same as current ID";
  std::string TooLongMessage = "Max {0} characters";
  std::string TooShortMessage = "Min {0} characters";
  std::string DefaultDisabledText = "Change ID";
  std::string NotEnoughGemsMessage = "Not Enough Gems";
  /// Warning when the disabled button is tapped before anything new was typed.
  std::string UnchangedTapMessage = "Type a new battle id";
  /// How long the warning stays fully visible between its fade-in and fade-out.
  float WarningDisplayDuration = 2.f;
  std::string SuccessSound;  ///< Clip record played when the id is changed.
  std::string FailSound;     ///< Clip record played when the gems do not reach.
  PopupAnimationSettings Animation;
};

class ChangeIDPopupController : public Engine::Component {
 public:
  explicit ChangeIDPopupController(const ChangeIDPopupSettings& settings = {})
      : _s(settings), _animation(settings.Animation) {}

  void Open();
  void Close();
  bool IsOpen() const { return _isOpen; }

  /// The typed id without surrounding white space.
  std::string Candidate() const;
  /// Empty when the candidate may be bought, else the message that says why not.
  std::string Validate(const std::string& candidate) const;
  /// The buy button's action (also bound to it).
  void Purchase();
  /// The disabled button's action: plays the fail sound and warns why the id cannot be bought.
  void ExplainWhyNot();

  /// Raised when the popup starts to close (by its close button or after a purchase).
  Engine::Event<> OnPopupClosed;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void EnsureInitialized();
  void UpdateButtons();
  void UpdatePriceColor();
  void OnInputChanged();
  void ShowWarning(const std::string& message);
  void HideWarningNow();
  void FadeOutWarning();

  ChangeIDPopupSettings _s;
  PopupAnimation _animation;
  Engine::SubscriptionSet _subscriptions;
  Engine::TweenHandle _warningTween;
  std::string _originalBattleId;
  bool _isOpen = false;
  bool _isInitialized = false;
};

}  // namespace Project
