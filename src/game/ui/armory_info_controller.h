#pragma once
// The armory's info panel for the selected card: its name, level, hit points and attack
// with what the next level adds, a large breathing picture of the unit, and the upgrade
// button with its price. Buying goes through the card upgrade service; a success flashes
// and counts the new figures up, a refusal says why.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"

namespace Engine {
class GameObject;
class Text;
class UIImage;
}  // namespace Engine
namespace Project {
class SFXClip;
}
namespace Project::Meta {
class CardData;
class CardInstance;
}  // namespace Project::Meta

namespace Project::UI {

class PurchaseButton;

struct ArmoryInfoSettings {
  Engine::Handle<Engine::Text> UnitNameText, UnitLevelText, HpInfoText, AttackInfoText;
  /// What the next level adds to each stat ("+12"); empty at the maximum level.
  Engine::Handle<Engine::Text> HpGainText, AttackGainText;
  /// A line on what the stats mean for this kind of card (a King's are its battle figures).
  Engine::Handle<Engine::Text> CardNoteText;
  /// Why the last purchase was refused; hidden otherwise.
  Engine::Handle<Engine::Text> RefusalText;
  /// The price in gems, for cards whose upgrade also costs gems; hidden otherwise.
  Engine::Handle<Engine::Text> GemPriceText;
  Engine::Handle<Engine::GameObject> GemPriceRoot;
  Engine::Handle<PurchaseButton> UpgradePurchaseBtn;
  /// The large picture; Attack and King pictures breathe.
  Engine::Handle<Engine::UIImage> UnitPicture;
  Engine::Vector2 IconSpawnScale{1, 1};
  Engine::Vector2 DefenseIconSpawnScale{1, 1};
  float BreathScalePeak = 1.03f;
  float BreathDuration = 2;
  std::string UpgradeCurrencyKey = "Coins";
  /// The two effect layers played on a successful upgrade (behind and over the picture).
  Engine::Handle<Engine::GameObject> UnitUpgradeBackVFX, UnitUpgradeFrontVFX;
  float BackVFXSpeed = 1, FrontVFXSpeed = 1;
  const SFXClip* UpgradeSuccessSFX = nullptr;
  float InfoBounceStrength = 0.2f, InfoBounceDuration = 0.4f;
  float LevelBounceStrength = 0.25f, LevelBounceDuration = 0.4f;
  Engine::Color StatFlashColor{0, 1, 0, 1};
  float StatFlashDuration = 0.3f;
  float ValueCountUpDuration = 0.5f;
  /// Seconds the refusal stays before it fades.
  float RefusalShowDuration = 2.2f;
  /// Hidden while no card is selected.
  Engine::Handle<Engine::GameObject> InfoPanelRoot;
};

class ArmoryInfoController : public Engine::Component {
 public:
  /// Length of one effect layer's play, in seconds at speed 1.
  static constexpr float VFX_CLIP_LENGTH = 0.8f;

  explicit ArmoryInfoController(const ArmoryInfoSettings& settings = {});

  /// After a successful upgrade of the selected card.
  Engine::Event<const Meta::CardData*, Meta::CardInstance*> OnCardUpgraded;

  const Meta::CardData* SelectedCardData() const { return _selectedCardData; }
  Meta::CardInstance* SelectedCardInstance() const { return _selectedCardInstance; }
  bool IsUpgradeAnimating() const { return _upgradeAnimation.IsActive(); }
  /// The price button of the upgrade (its refusals are heard here too); may be null.
  PurchaseButton* UpgradeButton() const;

  void SelectCard(const Meta::CardData* data, Meta::CardInstance* instance);
  void ClearSelection() { SelectCard(nullptr, nullptr); }
  void RefreshDisplay();
  /// The upgrade button's attempt: buys the next level of the selected card.
  void HandleUpgradeAttempt();

  /// The panel's line on what the card does: for an attack card the units one shot fires at
  /// the copy's level and its role, for a defense its role, for a King its hit points.
  static std::string CardNote(const Meta::CardData* data, const Meta::CardInstance* instance);
  /// Why an upgrade of this price list cannot be bought now ("Not enough coins"), or empty.
  static std::string LackingReason(const Meta::CardData* data, const Meta::CardInstance* instance);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ClearDisplay();
  void RefreshTexts();
  void RefreshButton();
  void ShowPicture();
  void RemovePicture();
  void ShowRefusal(const std::string& reason);
  void PlayEffectLayer(Engine::GameObject* layer, float speed);
  void PlayUpgradeAnimations(int oldLevel, int newLevel, float oldHp, float newHp, float oldAttack, float newAttack);

  ArmoryInfoSettings _s;
  const Meta::CardData* _selectedCardData = nullptr;
  Meta::CardInstance* _selectedCardInstance = nullptr;
  Engine::Subscription _levelChanged;
  Engine::SubscriptionSet _currencyEvents;
  float _nameFontSize = 36;
  Engine::Color _hpTextColor = Engine::Color::White();
  Engine::Color _attackTextColor = Engine::Color::White();
  Engine::TweenHandle _breath;
  Engine::TweenHandle _upgradeAnimation;
  Engine::TweenHandle _refusalFade;
  std::string _pendingRefusal;
};

}  // namespace Project::UI
