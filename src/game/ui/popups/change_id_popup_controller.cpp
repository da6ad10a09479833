/*
 * Drives the paid change of a battle id, from typing to payment. Opening takes the current id as
 * the reference, and each edit then runs Candidate through Validate to choose between the buy
 * button and the grey one. Gems play no part in that choice: they set the price colour, and
 * Purchase checks them when the player pays. The warning line has one tween handle, which showing,
 * hiding and fading it share, so each of them kills the running tween first.
 */
#include "game/ui/popups/change_id_popup_controller.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/utf8.h"
#include "game/core/one_shot_sounds.h"
#include "game/player/player_profile_config.h"
#include "game/player/player_profile_manager.h"

namespace Project {

void ChangeIDPopupController::Awake() { EnsureInitialized(); }

// Runs once, from Awake or from the first Open, whichever comes first. The flag is set before the
// work, so a repeated call cannot bind the buttons twice.
void ChangeIDPopupController::EnsureInitialized() {
  if (_isInitialized) return;
  _isInitialized = true;
  _animation.Setup(GetGameObject(), _s.PopupPanel.Get());
  if (Engine::InputField* input = _s.IdInput.Get()) {
    input->SetCharacterLimit(_s.MaxIdLength);
    _subscriptions.Add(input->OnValueChanged(), [this](const std::string&) { OnInputChanged(); });
  }
  HideWarningNow();
  if (Engine::Button* b = _s.OpenButton.Get()) _subscriptions.Add(b->OnClick(), [this] { Open(); });
  if (Engine::Button* b = _s.CloseButton.Get()) _subscriptions.Add(b->OnClick(), [this] { Close(); });
  if (Engine::Button* b = _s.BuyButton.Get()) _subscriptions.Add(b->OnClick(), [this] { Purchase(); });
  // A player who taps the grey button wants to know why nothing happens.
  if (Engine::Button* b = _s.DisabledButton.Get()) _subscriptions.Add(b->OnClick(), [this] { ExplainWhyNot(); });
  if (Player::PlayerProfileManager* profiles = Player::PlayerProfileManager::InstanceIfAny()) {
    // Gem changes are ignored while the popup is closed, because Open works out the colour and the
    // buttons afresh.
    _subscriptions.Add(profiles->OnGemsChanged, [this](int, int) {
      if (!_isOpen) return;
      UpdatePriceColor();
      UpdateButtons();
    });
  }
  // The starting state is set directly rather than through Close, so no OnPopupClosed is raised
  // for a popup that was never open.
  _isOpen = false;
  _animation.CloseImmediately();
}

// The bound callbacks hold this object's pointer, so they have to be dropped before it goes away.
void ChangeIDPopupController::OnDestroy() {
  _subscriptions.Clear();
  _animation.StopTweens();
  _warningTween.Kill();
}

// Does nothing when already open, so a second call cannot overwrite what the player has typed.
void ChangeIDPopupController::Open() {
  EnsureInitialized();
  if (_isOpen) return;
  Player::PlayerProfileManager* profiles = Player::PlayerProfileManager::InstanceIfAny();
  // The reference id must be set before UpdateButtons, which compares the text with it. Without a
  // profile manager it is empty.
  _originalBattleId = profiles ? profiles->BattleId() : std::string();
  // Filling the field without notifying keeps OnInputChanged out of it; the calls below do the
  // refresh.
  if (Engine::InputField* input = _s.IdInput.Get()) input->SetTextWithoutNotify(_originalBattleId);
  HideWarningNow();
  UpdateButtons();
  UpdatePriceColor();
  _isOpen = true;
  _animation.Open();
}

// The guard lets OnPopupClosed be raised once for each opening. Listeners run after _isOpen is
// cleared, with the closing animation already begun.
void ChangeIDPopupController::Close() {
  if (!_isOpen) return;
  _isOpen = false;
  HideWarningNow();
  _animation.Close();
  OnPopupClosed.Raise();
}

std::string ChangeIDPopupController::Candidate() const {
  const Engine::InputField* input = _s.IdInput.Get();
  return input ? std::string(Player::TrimWhiteSpace(input->GetText())) : std::string();
}

// The first failing check decides the message: empty, unchanged, too long, then too short. The
// lower limit comes from the profile config and is skipped when there is none. With MaxIdLength
// 12, a 13-character id gives "Max 12 characters".
std::string ChangeIDPopupController::Validate(const std::string& candidate) const {
  if (candidate.empty()) return _s.EmptyUsernameMessage;
  if (candidate == _originalBattleId) return _s.SameUsernameMessage;
  int length = Engine::Utf8::Length(candidate);
  if (length > _s.MaxIdLength) return Engine::StrFormat(_s.TooLongMessage, _s.MaxIdLength);
  Player::PlayerProfileManager* profiles = Player::PlayerProfileManager::InstanceIfAny();
  if (profiles && profiles->Config() && length < profiles->Config()->MinBattleIdLength()) {
    return Engine::StrFormat(_s.TooShortMessage, profiles->Config()->MinBattleIdLength());
  }
  return {};
}

// Shows one of the two buttons. If the current id is "Knight", typing " Knight " trims to the same
// id, so the grey button shows with its default text; clearing the field is a change with an
// error, so the grey button shows that error instead.
void ChangeIDPopupController::UpdateButtons() {
  std::string candidate = Candidate();
  bool changed = candidate != _originalBattleId;
  std::string error = Validate(candidate);
  bool canBuy = changed && error.empty();
  if (Engine::Button* buy = _s.BuyButton.Get()) buy->GetGameObject().SetActive(canBuy);
  if (Engine::Button* disabled = _s.DisabledButton.Get()) disabled->GetGameObject().SetActive(!canBuy);
  if (canBuy) return;
  if (Engine::Text* text = _s.DisabledButtonText.Get()) text->SetText(changed ? error : _s.DefaultDisabledText);
}

void ChangeIDPopupController::UpdatePriceColor() {
  Engine::Text* price = _s.PriceText.Get();
  if (!price) return;
  Player::PlayerProfileManager* profiles = Player::PlayerProfileManager::InstanceIfAny();
  // Without a profile manager the price counts as out of reach.
  bool affordable = profiles && profiles->Profile().CanAffordGems(_s.IdChangeCost);
  price->SetColor(affordable ? _s.AffordableColor : _s.UnaffordableColor);
}

void ChangeIDPopupController::OnInputChanged() {
  UpdateButtons();
  UpdatePriceColor();
  FadeOutWarning();
}

void ChangeIDPopupController::Purchase() {
  std::string candidate = Candidate();
  // The text is validated again because Purchase is public and can be called without the buy
  // button showing.
  if (!Validate(candidate).empty()) {
    UpdateButtons();
    return;
  }
  Player::PlayerProfileManager* profiles = Player::PlayerProfileManager::InstanceIfAny();
  // The checks run from left to right, so SpendGems is reached only when the profile can pay. A
  // failure at any of them leaves the id unchanged and the popup open. The false holds back the
  // save, which SetBattleId then makes.
  if (!profiles || !profiles->Profile().CanAffordGems(_s.IdChangeCost) || !profiles->SpendGems(_s.IdChangeCost, false)) {
    Core::OneShotSounds::Play(_s.FailSound);
    ShowWarning(_s.NotEnoughGemsMessage);
    return;
  }
  // One save holds both the spent gems and the new id.
  profiles->SetBattleId(candidate, true);
  Core::OneShotSounds::Play(_s.SuccessSound);
  // The bought id becomes the new reference, so UpdateButtons turns back to the grey button before
  // the popup closes.
  _originalBattleId = candidate;
  UpdateButtons();
  Close();
}

void ChangeIDPopupController::ExplainWhyNot() {
  std::string candidate = Candidate();
  // The unchanged id is caught before Validate, so this tap gives its own hint instead of
  // SameUsernameMessage.
  std::string reason = candidate == _originalBattleId ? _s.UnchangedTapMessage : Validate(candidate);
  if (reason.empty()) return;
  Core::OneShotSounds::Play(_s.FailSound);
  ShowWarning(reason);
}

void ChangeIDPopupController::ShowWarning(const std::string& message) {
  Engine::Text* warning = _s.WarningText.Get();
  if (!warning) return;
  // An older fade must stop first, or it would go on changing the alpha of the new message.
  _warningTween.Kill();
  warning->SetText(message);
  Engine::GameObject& go = warning->GetGameObject();
  go.SetActive(true);
  Engine::CanvasGroup* group = go.GetComponent<Engine::CanvasGroup>();
  if (!group) group = go.AddComponent<Engine::CanvasGroup>();
  group->SetAlpha(0);
  // The callback keeps a handle instead of a pointer, since the warning object may be gone when
  // the fade ends.
  Engine::Handle<Engine::GameObject> warningObject(&go);
  // Fade in, hold, fade out, then switch off. With the default hold of 2 seconds and a fade of
  // 0.25, the warning would last 2.5 seconds.
  Engine::TweenSequence sequence = Engine::Tweens::CreateSequence();
  sequence.Append(Engine::UITweens::Fade(*group, 1, _s.Animation.AnimationDuration));
  sequence.AppendInterval(_s.WarningDisplayDuration);
  sequence.Append(Engine::UITweens::Fade(*group, 0, _s.Animation.AnimationDuration));
  sequence.AppendCallback([warningObject] {
    if (Engine::GameObject* w = warningObject.Get()) w->SetActive(false);
  });
  sequence.SetLink(&go);
  _warningTween = sequence;
}

void ChangeIDPopupController::HideWarningNow() {
  _warningTween.Kill();
  if (Engine::Text* warning = _s.WarningText.Get()) warning->GetGameObject().SetActive(false);
}

// Called on each edit, so a warning about the earlier text does not linger. The fade starts from
// the current alpha, which lets it take over from a half-finished fade-in.
void ChangeIDPopupController::FadeOutWarning() {
  Engine::Text* warning = _s.WarningText.Get();
  if (!warning || !warning->GetGameObject().ActiveSelf()) return;
  _warningTween.Kill();
  Engine::GameObject& go = warning->GetGameObject();
  Engine::CanvasGroup* group = go.GetComponent<Engine::CanvasGroup>();
  if (!group) {
    go.SetActive(false);
    return;
  }
  Engine::Handle<Engine::GameObject> warningObject(&go);
  _warningTween = Engine::UITweens::Fade(*group, 0, _s.Animation.AnimationDuration).OnComplete([warningObject] {
    if (Engine::GameObject* w = warningObject.Get()) w->SetActive(false);
  });
}

}  // namespace Project
