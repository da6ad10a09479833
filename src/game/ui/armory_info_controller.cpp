/*
 * Fills the Armory's panel for one selected card and runs its upgrade. SelectCard stores the
 * card's data and the player's copy, and the rest works from that stored pair. A level change on
 * the copy redraws texts and button, while a change of coins or gems redraws only the button. A
 * press goes through HandleUpgradeAttempt, which asks the upgrade service and then either shows
 * why it refused or plays bursts and count-ups and raises OnCardUpgraded. Awake has to run before
 * a card is shown, because the name's size and the stat colours it records are what later fitting
 * and flashes return to.
 */
#include "game/ui/armory_info_controller.h"

#include <map>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/combat/stat_resolution.h"
#include "game/content/art/art.h"
#include "game/meta/card_data.h"
#include "game/meta/card_instance.h"
#include "game/meta/card_upgrade_service.h"
#include "game/player/player_profile_manager.h"
#include "game/ui/purchase_button.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_sfx.h"

namespace Project::UI {

using Engine::Tweens;
using Engine::Vector2;

namespace {
constexpr const char* HEALTH = "Health";
constexpr const char* ATTACK = "Attack";
constexpr const char* UNIT_COUNT = "UnitCount";
constexpr const char* COINS = "Coins";
constexpr const char* GEMS = "Gems";
constexpr int PUNCH_VIBRATO = 5;
constexpr float REFUSAL_FADE = 0.4f;
constexpr float SMALLEST_TITLE_SCALE = 0.75f;  // the Armory's title has more room than a card

int Rounded(float v) { return Engine::Mathf::RoundToInt(v); }

std::string LevelText(int level) { return Meta::CardLevelLabel(level); }

// The service's CanAfford hook decides when it is set; the profile's purse is only the fallback.
// Having exactly the price is enough. With no profile, or a currency other than coins and gems,
// the fallback answers false.
bool Affordable(const std::string& currency, int price) {
  if (Meta::CardUpgradeService::CanAfford) return Meta::CardUpgradeService::CanAfford(currency, price);
  if (!Player::PlayerProfileManager::HasInstance()) return false;
  auto* profiles = Player::PlayerProfileManager::Instance();
  if (currency == COINS) return profiles->Coins() >= price;
  if (currency == GEMS) return profiles->Gems() >= price;
  return false;
}

// A currency without a word of its own appears under its raw key.
std::string CurrencyWord(const std::string& currency) {
  if (currency == COINS) return "coins";
  if (currency == GEMS) return "gems";
  return currency;
}

// "Not enough coins", "Not enough coins and gems".
std::string NotEnough(const std::vector<std::string>& currencies) {
  // Three entries a, b, c read "Not enough a, b and c". An empty list would leave the sentence
  // unfinished, so both callers test for that first.
  std::string words;
  for (size_t i = 0; i < currencies.size(); ++i) {
    if (i > 0) words += i + 1 == currencies.size() ? " and " : ", ";
    words += CurrencyWord(currencies[i]);
  }
  return "Not enough " + words;
}

void SetArmoryText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* t = handle.Get()) t->SetText(text);
}

// The text beside a stat for the next level, empty when the card cannot go higher or the shown
// number would not grow. Both values are rounded before subtracting so that the gain agrees with
// the numbers on screen: 10.4 growing to 10.6 is shown as 10 and then 11, hence "+1", although the
// raw difference rounds to 0.
std::string GainText(const Meta::CardData* data, const Meta::CardInstance* instance, const char* stat) {
  if (!data->CanUpgrade(instance->Level())) return {};
  int now = Rounded(data->GetStatValue(stat, instance->Level()));
  int next = Rounded(data->GetStatValue(stat, instance->Level() + 1));
  return next > now ? Engine::StrFormat("+{0}", next - now) : std::string();
}

}  // namespace

// One line on what the card does in battle, empty if either pointer is null. King and Defense
// return from the switch; Attack leaves it and is described by its units per shot, with the role
// after a colon when there is one.
std::string ArmoryInfoController::CardNote(const Meta::CardData* data, const Meta::CardInstance* instance) {
  if (!data || !instance) return {};
  const std::string& role = data->Role();
  switch (data->Category()) {
    case Meta::CardCategory::King:
      return Engine::StrFormat("In your King deck, your King fights with {0} hit points",
                               Engine::StrFormat("{0:N0}", Rounded(instance->GetStatValue(data, HEALTH))));
    case Meta::CardCategory::Defense: return role.empty() ? "Built on your grid with these hit points" : role;
    case Meta::CardCategory::Attack: break;
  }
  // The same count the battle card shows as "x3".
  int perShot = Combat::ResolveShotUnitCount(false, nullptr, instance->GetStatValue(data, UNIT_COUNT), 1);
  // The format itself is chosen by the count: 1 gives "1 unit per shot", 3 gives "3 units per
  // shot".
  std::string shot = Engine::StrFormat(perShot == 1 ? "{0} unit per shot" : "{0} units per shot", perShot);
  return role.empty() ? shot : shot + ": " + role;
}


PurchaseButton* ArmoryInfoController::UpgradeButton() const { return _s.UpgradePurchaseBtn.Get(); }

ArmoryInfoController::ArmoryInfoController(const ArmoryInfoSettings& settings) : _s(settings) {}

void ArmoryInfoController::Awake() {
  // Recorded before RefreshTexts or an upgrade flash can alter the labels. Reading them later
  // could pick up a shrunken size or the flash colour.
  if (Engine::Text* t = _s.UnitNameText.Get()) _nameFontSize = t->FontSize();
  if (Engine::Text* t = _s.HpInfoText.Get()) _hpTextColor = t->GetColor();
  if (Engine::Text* t = _s.AttackInfoText.Get()) _attackTextColor = t->GetColor();
  if (PurchaseButton* button = _s.UpgradePurchaseBtn.Get()) {
    // Both handlers are registered with this as owner, which is the key OnDestroy uses to take
    // them off again.
    button->OnPurchaseAttempt.Add([this] { HandleUpgradeAttempt(); }, this);
    // A refusal prepared by HandleUpgradeAttempt takes precedence. If the button reports a failure
    // without one, the reason is worked out from the current purse.
    button->OnPurchaseFailed.Add([this] { ShowRefusal(_pendingRefusal.empty() ? LackingReason(_selectedCardData, _selectedCardInstance) : _pendingRefusal); }, this);
  }
  if (Engine::GameObject* refusal = _s.RefusalText.Get() ? &_s.RefusalText.Get()->GetGameObject() : nullptr) refusal->SetActive(false);
  for (auto* layer : {_s.UnitUpgradeBackVFX.Get(), _s.UnitUpgradeFrontVFX.Get()})
    if (layer) layer->SetActive(false);
  ClearSelection();
}

void ArmoryInfoController::OnEnable() {
  // Clearing first keeps a repeated enable from subscribing twice.
  _currencyEvents.Clear();
  if (!Player::PlayerProfileManager::HasInstance()) return;
  auto* profiles = Player::PlayerProfileManager::Instance();
  _currencyEvents.Add(profiles->OnCoinsChanged, [this](int, int) { if (_selectedCardData) RefreshButton(); });
  _currencyEvents.Add(profiles->OnGemsChanged, [this](int, int) { if (_selectedCardData) RefreshButton(); });
}

void ArmoryInfoController::OnDisable() { _currencyEvents.Clear(); }

void ArmoryInfoController::OnDestroy() {
  _currencyEvents.Clear();
  // The level and button handlers capture this, so they must be gone before the object is.
  _levelChanged.Reset();
  if (PurchaseButton* button = _s.UpgradePurchaseBtn.Get()) {
    button->OnPurchaseAttempt.RemoveAllOwner(this);
    button->OnPurchaseFailed.RemoveAllOwner(this);
  }
  _upgradeAnimation.Kill();
  _breath.Kill();
  _refusalFade.Kill();
}

// Switches the panel to another card, or empties it when either pointer is null. The old level
// subscription is dropped first, so that the previous copy levelling up no longer redraws the
// panel.
void ArmoryInfoController::SelectCard(const Meta::CardData* data, Meta::CardInstance* instance) {
  _levelChanged.Reset();
  _selectedCardData = data;
  _selectedCardInstance = instance;
  if (instance) _levelChanged = Engine::Subscription(instance->OnLevelChanged, [this](Meta::CardInstance&) { RefreshDisplay(); });
  // Visibility depends on data alone: a card with data but no copy keeps the panel open, with its
  // contents cleared below.
  if (Engine::GameObject* root = _s.InfoPanelRoot.Get()) root->SetActive(data != nullptr);
  // A refusal still on screen belongs to the previous card.
  if (Engine::Text* refusal = _s.RefusalText.Get()) refusal->GetGameObject().SetActive(false);
  if (!data || !instance) {
    ClearDisplay();
    return;
  }
  RefreshDisplay();
  ShowPicture();
}

void ArmoryInfoController::ClearDisplay() {
  for (const auto* h : {&_s.UnitNameText, &_s.UnitLevelText, &_s.HpInfoText, &_s.AttackInfoText, &_s.HpGainText,
                        &_s.AttackGainText, &_s.CardNoteText})
    SetArmoryText(*h, "");
  if (PurchaseButton* button = _s.UpgradePurchaseBtn.Get()) {
    button->SetPrice(0, false);
    button->SetInteractable(false);
  }
  if (Engine::GameObject* gems = _s.GemPriceRoot.Get()) gems->SetActive(false);
  RemovePicture();
}

// Also the handler for level changes. It leaves the picture alone, so the breathing motion carries
// on through an upgrade.
void ArmoryInfoController::RefreshDisplay() {
  if (!_selectedCardData || !_selectedCardInstance) return;
  RefreshTexts();
  RefreshButton();
}

void ArmoryInfoController::RefreshTexts() {
  const Meta::CardData* data = _selectedCardData;
  const Meta::CardInstance* copy = _selectedCardInstance;
  if (Engine::Text* name = _s.UnitNameText.Get()) {
    name->SetWordWrapping(false);
    name->SetOverflowMode(Engine::TextOverflowMode::Ellipsis);
    name->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // A long name ("Archer Tower") shrinks a little rather than reach over the purse.
    FitOnOneLine(*name, data->CardName(), _nameFontSize, _nameFontSize * SMALLEST_TITLE_SCALE);
  }
  SetArmoryText(_s.UnitLevelText, LevelText(copy->Level()));
  SetArmoryText(_s.HpInfoText, std::to_string(Rounded(copy->GetStatValue(data, HEALTH))));
  SetArmoryText(_s.AttackInfoText, std::to_string(Rounded(copy->GetStatValue(data, ATTACK))));
  SetArmoryText(_s.HpGainText, GainText(data, copy, HEALTH));
  SetArmoryText(_s.AttackGainText, GainText(data, copy, ATTACK));
  SetArmoryText(_s.CardNoteText, CardNote(data, copy));
}

void ArmoryInfoController::RefreshButton() {
  PurchaseButton* button = _s.UpgradePurchaseBtn.Get();
  const Meta::CardData* data = _selectedCardData;
  const Meta::CardInstance* copy = _selectedCardInstance;
  if (!data || !copy) return;
  Engine::GameObject* gemRoot = _s.GemPriceRoot.Get();
  // At the top level there is no next price, so the button shows its maximum state and the
  // separate gem price is hidden.
  if (copy->Level() >= data->MaxLevel()) {
    if (button) button->SetMaxLevel();
    if (gemRoot) gemRoot->SetActive(false);
    return;
  }
  int price = copy->GetUpgradeCost(data, _s.UpgradeCurrencyKey);
  // The button turns red when any of the upgrade's currencies is short, not only its own.
  bool affordable = LackingReason(data, copy).empty();
  if (button) {
    // The button stays pressable even when the price is out of reach, since the press is what
    // brings up the refusal text. This also undoes the disabling in ClearDisplay.
    button->SetInteractable(true);
    button->SetPrice(price, affordable);
  }
  // Gems get their own label only when the button does not already show them as its price.
  int gems = _s.UpgradeCurrencyKey == GEMS ? 0 : copy->GetUpgradeCost(data, GEMS);
  if (gemRoot) gemRoot->SetActive(gems > 0);
  if (Engine::Text* t = _s.GemPriceText.Get(); t && gems > 0) {
    t->SetText(Engine::StrFormat("{0:N0}", gems));
    // This label judges gems alone. With enough gems but too few coins, the button takes the
    // unaffordable look while the gem price keeps the affordable colour. The colours are the
    // defaults of PurchaseButtonSettings, not those of this particular button.
    t->SetColor(Affordable(GEMS, gems) ? PurchaseButtonSettings{}.AffordableColor : PurchaseButtonSettings{}.NotAffordableColor);
  }
}

// Names each currency of the next upgrade that the player is short of. An empty result means the
// upgrade is affordable, which is how RefreshButton reads it. Entries priced at zero are ignored.
std::string ArmoryInfoController::LackingReason(const Meta::CardData* data, const Meta::CardInstance* instance) {
  std::vector<std::string> lacking;
  for (const auto& [currency, price] : Meta::CardUpgradeService::GetUpgradeCostPreview(data, instance))
    if (price > 0 && !Affordable(currency, price)) lacking.push_back(currency);
  return lacking.empty() ? std::string() : NotEnough(lacking);
}

void ArmoryInfoController::HandleUpgradeAttempt() {
  const Meta::CardData* data = _selectedCardData;
  Meta::CardInstance* copy = _selectedCardInstance;
  if (!data || !copy) return;
  PurchaseButton* button = _s.UpgradePurchaseBtn.Get();
  // Read before TryUpgrade, which changes the copy in place; afterwards the starting numbers for
  // the count-up would be lost.
  int oldLevel = copy->Level();
  float oldHp = copy->GetStatValue(data, HEALTH);
  float oldAttack = copy->GetStatValue(data, ATTACK);

  Meta::UpgradeResult result = Meta::CardUpgradeService::TryUpgrade(data, copy);
  if (!result.Success) {
    std::vector<std::string> lacking;
    if (result.CurrencyDeficits)
      for (const auto& [currency, price] : *result.CurrencyDeficits) lacking.push_back(currency);
    // Must be set before the button is notified, because the failure handler from Awake reads it,
    // and cleared afterwards so that a later failure does not repeat an old reason. Without listed
    // deficits the service's own reason is used.
    _pendingRefusal = lacking.empty() ? result.FailReason : NotEnough(lacking);
    if (button) button->NotifyPurchaseFailed();
    else ShowRefusal(_pendingRefusal);
    _pendingRefusal.clear();
    return;
  }
  if (Engine::Text* refusal = _s.RefusalText.Get()) refusal->GetGameObject().SetActive(false);
  if (button) button->NotifyPurchaseSuccess();
  PlayEffectLayer(_s.UnitUpgradeBackVFX.Get(), _s.BackVFXSpeed);
  PlayEffectLayer(_s.UnitUpgradeFrontVFX.Get(), _s.FrontVFXSpeed);
  PlayUiSound(_s.UpgradeSuccessSFX);
  PlayUpgradeAnimations(oldLevel, copy->Level(), oldHp, copy->GetStatValue(data, HEALTH), oldAttack,
                        copy->GetStatValue(data, ATTACK));
  // The next level has its own price, or there is none left to buy.
  RefreshButton();
  OnCardUpgraded.Raise(data, copy);
}

// Shows the reason with a short bounce, holds it, then fades and hides it. With a hold of 2
// seconds that takes 0.3 + 2 + 0.4 = 2.7 seconds. An empty reason leaves the label as it is.
void ArmoryInfoController::ShowRefusal(const std::string& reason) {
  Engine::Text* text = _s.RefusalText.Get();
  if (!text || reason.empty()) return;
  // An earlier fade left running would dim and hide the new message. Alpha and scale are reset
  // below because that run may have stopped anywhere along its way.
  _refusalFade.Kill();
  text->SetText(reason);
  Engine::Color c = text->GetColor();
  c.a = 1;
  text->SetColor(c);
  text->GetGameObject().SetActive(true);
  text->GetTransform().SetLocalScale({1, 1});
  Engine::TweenSequence seq = Tweens::CreateSequence();
  seq.SetLink(text);
  seq.Append(Tweens::PunchScale(text->GetTransform(), {0.12f, 0.12f}, 0.3f, PUNCH_VIBRATO));
  seq.AppendInterval(_s.RefusalShowDuration);
  seq.Append(Engine::UITweens::Fade(*text, 0, REFUSAL_FADE));
  // The callback holds a handle instead of the raw pointer, as the label may be destroyed before
  // the fade ends.
  Engine::Handle<Engine::Text> handle(text);
  seq.AppendCallback([handle] {
    if (Engine::Text* t = handle.Get()) t->GetGameObject().SetActive(false);
  });
  _refusalFade = seq;
}

void ArmoryInfoController::ShowPicture() {
  // Done before the checks, so a card without an icon or sprite shows no picture instead of the
  // previous card's.
  RemovePicture();
  Engine::UIImage* picture = _s.UnitPicture.Get();
  const Meta::CardData* data = _selectedCardData;
  if (!picture || !data || data->Icon().empty()) return;
  Engine::SpriteRef sprite = Content::Art::Sprite(data->Icon());
  if (!sprite) return;
  picture->SetSprite(sprite);
  picture->SetPreserveAspect(true);
  picture->GetGameObject().SetActive(true);
  bool defense = data->Category() == Meta::CardCategory::Defense;
  Vector2 base = defense ? _s.DefenseIconSpawnScale : _s.IconSpawnScale;
  // Sets the starting scale anew, since a killed breath leaves the picture at whatever size it had
  // reached.
  picture->GetTransform().SetLocalScale(base);
  // Defense pictures stand still; the others breathe.
  if (defense) return;
  // Half the duration goes each way: a BreathDuration of 2 seconds means 1 second growing and 1
  // second shrinking, repeated until RemovePicture kills it.
  _breath = Tweens::Scale(picture->GetTransform(), base * _s.BreathScalePeak, _s.BreathDuration * 0.5f)
                .SetEase(Engine::Ease::InOutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo);
}

void ArmoryInfoController::RemovePicture() {
  _breath.Kill();
  if (Engine::UIImage* picture = _s.UnitPicture.Get()) picture->GetGameObject().SetActive(false);
}

// A burst played from its start: it grows, turns and fades, then hides itself.
void ArmoryInfoController::PlayEffectLayer(Engine::GameObject* layer, float speed) {
  if (!layer) return;
  Tweens::KillAll(layer);
  layer->SetActive(false);
  layer->SetActive(true);
  // A higher speed shortens the burst: 2 halves it. The lower bound keeps a zero or negative speed
  // from dividing by zero or giving a negative length.
  float length = VFX_CLIP_LENGTH / std::max(speed, 0.01f);
  Engine::Transform& t = layer->GetTransform();
  t.SetLocalScale({0.5f, 0.5f});
  t.SetLocalRotation(0);
  auto* group = layer->GetOrAddComponent<Engine::CanvasGroup>();
  // The previous burst faded this to 0. Raycasts are turned off so that the burst does not catch
  // taps meant for the panel.
  group->SetAlpha(1);
  group->SetBlocksRaycasts(false);
  Engine::TweenSequence seq = Tweens::CreateSequence();
  seq.SetLink(layer);
  seq.Append(Tweens::Scale(t, 1.35f, length).SetEase(Engine::Ease::OutCubic));
  seq.Join(Tweens::RotateBy(t, 40, length));
  seq.Join(Engine::UITweens::Fade(*group, 0, length).SetEase(Engine::Ease::InQuad));
  Engine::Handle<Engine::GameObject> handle(layer);
  seq.AppendCallback([handle] {
    if (Engine::GameObject* go = handle.Get()) go->SetActive(false);
  });
}

void ArmoryInfoController::PlayUpgradeAnimations(int oldLevel, int newLevel, float oldHp, float newHp, float oldAttack,
                                                 float newAttack) {
  // Completing, not killing, brings an earlier run to its end values before the new one starts, so
  // quick repeated upgrades do not leave half-finished colours or sizes.
  _upgradeAnimation.Complete();
  Engine::TweenSequence seq = Tweens::CreateSequence();
  seq.SetLink(this);
  // Count-up and bounce start together at 0, and the return to the label's own colour begins when
  // the count ends. With a count of 0.5 seconds and a flash of 0.3, the colour is back at 0.8.
  // Both ends are rounded first, so 10.4 to 12.6 counts from 10 to 13. A stat that did not change
  // still flashes and bounces.
  auto stat = [&](const Engine::Handle<Engine::Text>& handle, Engine::Color ownColor, float from, float to) {
    Engine::Text* text = handle.Get();
    if (!text) return;
    text->SetColor(_s.StatFlashColor);
    text->GetTransform().SetLocalScale({1, 1});
    seq.Insert(0, Tweens::Value(static_cast<float>(Rounded(from)), static_cast<float>(Rounded(to)), _s.ValueCountUpDuration,
                                [handle](float v) {
                                  if (Engine::Text* t = handle.Get()) t->SetText(std::to_string(Rounded(v)));
                                }).SetEase(Engine::Ease::Linear));
    seq.Insert(_s.ValueCountUpDuration, Engine::UITweens::ColorTo(*text, ownColor, _s.StatFlashDuration));
    seq.Insert(0, Tweens::PunchScale(text->GetTransform(), {_s.InfoBounceStrength, _s.InfoBounceStrength}, _s.InfoBounceDuration,
                                     PUNCH_VIBRATO, 1));
  };
  stat(_s.HpInfoText, _hpTextColor, oldHp, newHp);
  stat(_s.AttackInfoText, _attackTextColor, oldAttack, newAttack);
  if (Engine::Text* level = _s.UnitLevelText.Get()) {
    Engine::Handle<Engine::Text> handle(level);
    level->GetTransform().SetLocalScale({1, 1});
    // The level is counted as a fraction and rounded for display, so going from 3 to 4 switches
    // the label about halfway through.
    seq.Insert(0, Tweens::Value(static_cast<float>(oldLevel), static_cast<float>(newLevel), _s.ValueCountUpDuration, [handle](float v) {
                    if (Engine::Text* t = handle.Get()) t->SetText(LevelText(Rounded(v)));
                  }).SetEase(Engine::Ease::Linear));
    seq.Insert(0, Tweens::PunchScale(level->GetTransform(), {_s.LevelBounceStrength, _s.LevelBounceStrength}, _s.LevelBounceDuration,
                                     PUNCH_VIBRATO, 1));
  }
  // Kept so that the next upgrade can complete this run and OnDestroy can kill it.
  _upgradeAnimation = seq;
}

}  // namespace Project::UI
