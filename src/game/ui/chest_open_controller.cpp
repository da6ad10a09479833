/*
 * Runs the chest popup from an opened chest to the collected cards. The reward controller's event
 * or a direct call stores the result and a continuation, then Show brings the pieces in from off
 * screen. Each stage starts the next from a callback in its tween sequence: PlayOpening,
 * ReleaseCards, then ShowCollectButton. Pressing Collect unlocks the cards, Close fades the
 * button, and Finish resets the state before it calls the continuation. _isShowing turns away a
 * second chest meanwhile, and _closing a second press.
 */
#include "game/ui/chest_open_controller.h"

#include <cctype>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/content/art/art.h"
#include "game/meta/card_data.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/reward_collection_controller.h"
#include "game/ui/card_ui.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"
#include "game/ui/ui_sfx.h"

namespace Project::UI {

using Engine::Tweens;
using Engine::UITweens;
using Engine::Vector2;

namespace {
constexpr const char* CHEST_OPEN_CONTROLLER_LOG = "ChestOpenController";
// The scale a card grows to from 0 and then keeps; no later tween brings it back to 1.
constexpr float CARD_POP_SCALE = 1.2f;
constexpr float CLOSE_FADE = 0.2f;
constexpr int POPUP_SORTING_ORDER = 60;

std::string Upper(std::string s) {
  // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

Engine::CanvasGroup* GroupOf(Engine::Component* c) { return c ? c->GetGameObject().GetOrAddComponent<Engine::CanvasGroup>() : nullptr; }
}  // namespace

ChestOpenController::ChestOpenController(ChestOpenSettings settings) : _s(std::move(settings)) {
  // Read from _s, since settings has already been moved from at this point.
  _stage.MainMenuObjects = _s.MainMenuObjects;
  _stage.NavigationBar = _s.NavigationBar;
}

void ChestOpenController::Info(const std::string& message) const {
  if (_s.EnableDebugLogs) Engine::Log::Info(CHEST_OPEN_CONTROLLER_LOG, message);
}

// Records where each moving piece rests while it still stands as built. This has to come before
// the first Show, which pushes the pieces off screen and later tweens them back to these places.
void ChestOpenController::Awake() {
  _upperFrame = RestingPlace::Of(_s.UpperFrame.Get());
  _lowerFrame = RestingPlace::Of(_s.LowerFrame.Get());
  _title = RestingPlace::OfComponent(_s.ChestNameText.Get());
  _shadow = RestingPlace::OfComponent(_s.ChestNameShadow.Get());
  _chest = RestingPlace::OfComponent(_s.ChestImage.Get());
  _split = RestingPlace::Of(_s.RewardSplit.Get());
  // BuildChestOpenPopup passes a child of the object that holds this component, so hiding it
  // leaves the controller itself active.
  if (Engine::GameObject* canvas = _s.Canvas.Get()) canvas->SetActive(false);
  // The owner passed along with the handler is what OnDestroy uses to remove it again.
  if (Engine::Button* b = _s.CollectButton.Get()) b->OnClick().Add([this] { OnCollectPressed(); }, this);
  if (Meta::RewardCollectionController* c = _s.RewardCollectionController.Get())
    c->OnChestOpened.Add([this](const Meta::ChestOpenResult& r, std::function<void()> next) { HandleChestOpened(r, std::move(next)); }, this);
}

void ChestOpenController::OnDestroy() {
  if (Engine::Button* b = _s.CollectButton.Get()) b->OnClick().RemoveAllOwner(this);
  if (Meta::RewardCollectionController* c = _s.RewardCollectionController.Get()) c->OnChestOpened.RemoveAllOwner(this);
  // The sequences' callbacks capture this, so they must not fire once the controller is gone.
  _animation.Kill();
  _opening.Kill();
  ClearCards();
}

// True from the moment the button is active, even while it is still fading in; false again as soon
// as Collect has been pressed.
bool ChestOpenController::IsCollectShown() const {
  Engine::Button* b = _s.CollectButton.Get();
  return _isShowing && !_closing && b && b->GetGameObject().ActiveInHierarchy() && b->IsInteractable();
}

void ChestOpenController::HandleChestOpened(const Meta::ChestOpenResult& result, std::function<void()> continueCallback) {
  // The result and continuation of the chest on screen are still needed until Finish, so they must
  // not be overwritten.
  if (_isShowing) return;
  _currentResult = result;
  _continueCallback = std::move(continueCallback);
  const Meta::ChestConfig* config = result.ChestConfig();
  Info(Engine::StrFormat("HandleChestOpened: {0} chest with {1} card(s)", config ? config->ChestName() : "?", result.DroppedCards().size()));
  Show();
}

// The direct way in, for a caller that already holds a result; it follows the same path as the
// event.
void ChestOpenController::ShowChestOpenPopup(const Meta::ChestOpenResult& result, std::function<void()> continueCallback) {
  if (_isShowing) return;
  _currentResult = result;
  _continueCallback = std::move(continueCallback);
  Show();
}

void ChestOpenController::Show() {
  _isShowing = true;
  _closing = false;
  const Meta::ChestConfig* config = _currentResult ? _currentResult->ChestConfig() : nullptr;
  std::string name = config ? config->ChestName() : "";
  Info("Showing Chest Open popup: " + name);
  _stage.Enter();

  Engine::UIImage* chest = _s.ChestImage.Get();
  // An earlier opening may have left the open picture on the image, so the closed one is put back
  // first.
  if (chest && config && !config->ChestIcon().empty())
    if (Engine::SpriteRef closed = Content::Art::Sprite(config->ChestIcon())) chest->SetSprite(closed);
  for (Engine::Text* t : {_s.ChestNameText.Get(), _s.ChestNameShadow.Get()})
    if (t) t->SetText(Upper(name) + "\nOPENED");

  // All pieces go to their starting places before the canvas is switched on below, so they aren't
  // seen at rest first. The two frames take opposite offsets and so come in from opposite sides.
  _upperFrame.MoveOff(FRAME_OFFSCREEN_OFFSET);
  _lowerFrame.MoveOff(-FRAME_OFFSCREEN_OFFSET);
  _title.MoveOff(TEXT_OFFSCREEN_OFFSET);
  _shadow.MoveOff(TEXT_OFFSCREEN_OFFSET);
  _chest.MoveOff(CHEST_OFFSCREEN_OFFSET);
  if (chest) {
    chest->GetTransform().SetLocalScale({1, 1});
    chest->GetTransform().SetLocalRotation(0);
  }
  Engine::RectTransform* split = _s.RewardSplit.Get();
  Engine::CanvasGroup* splitGroup = split ? split->GetGameObject().GetOrAddComponent<Engine::CanvasGroup>() : nullptr;
  _split.MoveOff(-REWARD_SPLIT_OFFSCREEN_OFFSET);
  if (splitGroup) splitGroup->SetAlpha(0);
  if (Engine::GameObject* glow = _s.OpeningGlow.Get()) glow->SetActive(false);
  if (Engine::GameObject* canvas = _s.Canvas.Get()) canvas->SetActive(true);
  if (Engine::Button* b = _s.CollectButton.Get()) {
    // Hidden as well as transparent, so it can't be pressed before ShowCollectButton.
    b->GetGameObject().SetActive(false);
    if (Engine::CanvasGroup* g = GroupOf(b)) g->SetAlpha(0);
  }
  ClearCards();
  PlayUiSound(_s.IntroSFX);

  // F is when the frames are in and the title starts to drop, C when the chest drops, R when the
  // reward area slides in. For example, with frames 0.5, text 0.4, delay 0.1 and chest 0.5, C is
  // 1.0 and R is 1.6; a 0.3 second reward slide then starts the opening at 2.0.
  const float F = _s.FrameSlideInDuration;
  const float C = F + _s.TextDropDuration + _s.ChestDropDelayAfterText;
  const float R = C + _s.ChestDropDuration + 0.1f;
  Engine::TweenSequence seq = Tweens::CreateSequence();
  seq.SetLink(this);
  _upperFrame.InsertReturn(seq, 0, F, _s.FrameEase);
  _lowerFrame.InsertReturn(seq, 0, F, _s.FrameEase);
  seq.InsertCallback(F, [this] { RewardPopupStage::PlayLoop(_s.ChestOpenLoopMusic, _s.LoopMusicFadeIn); });
  _title.InsertReturn(seq, F, _s.TextDropDuration, _s.DropEase);
  _shadow.InsertReturn(seq, F, _s.TextDropDuration, _s.DropEase);
  _chest.InsertReturn(seq, C, _s.ChestDropDuration, _s.DropEase);
  seq.InsertCallback(C + _s.ChestDropDuration, [this] { PlayUiSound(_s.ChestLandSFX); });
  _split.InsertReturn(seq, R, _s.RewardSplitDuration, Engine::Ease::OutQuad);
  if (splitGroup) seq.Insert(R, UITweens::Fade(*splitGroup, 1, _s.RewardSplitDuration));
  // The last step of the entrance. The opening runs as a sequence of its own, kept in _opening, so
  // both can be killed separately.
  seq.InsertCallback(R + _s.RewardSplitDuration + 0.1f, [this] {
    PlayUiSound(_s.ChestOpenSFX);
    PlayOpening();
  });
  _animation = seq;
}

// The opening: the chest shakes, then bursts open with a flash of light; the cards follow.
void ChestOpenController::PlayOpening() {
  Engine::UIImage* chest = _s.ChestImage.Get();
  // Without a chest image there is nothing to shake, but the cards and the Collect button must
  // still come.
  if (!chest) {
    ReleaseCards();
    return;
  }
  // A speed of 2 halves the length. The floor of 0.01 keeps a zero or negative speed from dividing
  // by zero or giving a negative length.
  float length = OPENING_SECONDS / std::max(_s.AnimatorSpeed, 0.01f);
  Engine::Transform& t = chest->GetTransform();
  Engine::TweenSequence seq = Tweens::CreateSequence();
  seq.SetLink(this);
  // The four turns take 0.15, 0.2, 0.15 and 0.1 of the length and end upright; the punch after the
  // burst takes the remaining 0.4.
  seq.Append(Tweens::RotateTo(t, 8, length * 0.15f));
  seq.Append(Tweens::RotateTo(t, -8, length * 0.2f));
  seq.Append(Tweens::RotateTo(t, 5, length * 0.15f));
  seq.Append(Tweens::RotateTo(t, 0, length * 0.1f));
  seq.AppendCallback([this] {
    // Looked up again because this runs later, when the image or the result may no longer be
    // there.
    Engine::UIImage* image = _s.ChestImage.Get();
    const Meta::ChestConfig* config = _currentResult ? _currentResult->ChestConfig() : nullptr;
    if (image && config && !config->ChestOpenBg().empty())
      if (Engine::SpriteRef open = Content::Art::Sprite(config->ChestOpenBg())) image->SetSprite(open);
    if (Engine::GameObject* glow = _s.OpeningGlow.Get()) {
      glow->SetActive(true);
      glow->GetTransform().SetLocalScale({0.3f, 0.3f});
      Tweens::Scale(glow->GetTransform(), 1.f, 0.4f).SetEase(Engine::Ease::OutBack);
      // Turns without end and is not part of the sequence, so killing _opening doesn't stop it;
      // Close ends it through the glow object.
      Tweens::RotateBy(glow->GetTransform(), 360, 12).SetLoops(-1, Engine::LoopType::Incremental).SetEase(Engine::Ease::Linear);
    }
  });
  seq.Append(Tweens::PunchScale(t, {0.25f, 0.25f}, length * 0.4f, 6, 1));
  seq.AppendCallback([this] { ReleaseCards(); });
  _opening = seq;
}

// Builds a view for each dropped card, lets the grid place them, then moves each back to the chest
// and flies it out to its place in turn.
void ChestOpenController::ReleaseCards() {
  Engine::RectTransform* panel = _s.RewardsPanel.Get();
  const Meta::CardMetaConfig* catalogue = _s.CardMetaConfig ? _s.CardMetaConfig : Meta::CardMetaConfig::Loaded();
  if (!_currentResult || _currentResult->DroppedCards().empty() || !panel) {
    // With no cards or no panel, the button comes at once, as it is the player's way out of the
    // popup.
    ShowCollectButton();
    return;
  }
  Meta::PlayerCardCollection* collection = Meta::PlayerCardCollection::InstanceIfAny();
  for (const Meta::ChestDrop& drop : _currentResult->DroppedCards()) {
    if (!drop.Card) continue;
    Placement at;
    at.Size = _s.CardSize;
    CardUI* view = BuildCardView(&panel->GetGameObject(), "ChestCard_" + drop.Card->CardId(), at);
    // Without a collection the card is shown with no owned copy and reads as level 1.
    view->Setup(drop.Card, collection ? collection->GetCardInstance(drop.Card->CardId()) : nullptr, catalogue);
    // Has to follow Setup, which could show the lock on a card that isn't unlocked until Collect
    // is pressed.
    view->SetRewardMode(true);
    _spawnedCards.emplace_back(view);
  }
  // Laid out now rather than later, because the loop below reads the places the grid gives as the
  // ends of the flights.
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  Vector2 start;
  if (Engine::UIImage* chest = _s.ChestImage.Get()) Engine::RectTransformUtility::ElementPositionIn(*chest->GetRectTransform(), *panel, start);
  Engine::TweenSequence seq = Tweens::CreateSequence();
  seq.SetLink(this);
  int i = 0;
  for (const auto& h : _spawnedCards) {
    CardUI* view = h.Get();
    if (!view) continue;
    Engine::RectTransform* rect = view->GetGameObject().GetComponent<Engine::RectTransform>();
    Vector2 rest = rect->AnchoredPosition();
    // Where the chest is, in the card's own anchored terms.
    Vector2 local = rect->GetTransform().LocalPosition();
    // Anchored and local positions differ by a fixed offset, so only the distance to the chest is
    // added. With rest at (100, -50), local at (20, 0) and the chest at (0, 300), the card starts
    // from (80, 250).
    Vector2 from = rest + (start - local);
    rect->SetAnchoredPosition(from);
    view->GetTransform().SetLocalScale({0, 0});
    Engine::CanvasGroup* fade = view->GetGameObject().GetOrAddComponent<Engine::CanvasGroup>();
    fade->SetAlpha(0);
    // Only live views advance the counter, so a missing one leaves no gap. With a stagger of 0.15
    // the third card starts at 0.3.
    float at = _s.CardBounceStagger * static_cast<float>(i++);
    seq.InsertCallback(at, [this] { PlayUiSound(_s.CardPopSFX); });
    seq.Insert(at, UITweens::MoveAnchored(*rect, rest, _s.CardBounceDuration).SetEase(_s.CardBounceEase));
    seq.Insert(at, Tweens::Scale(view->GetTransform(), CARD_POP_SCALE, _s.CardBounceDuration).SetEase(_s.CardBounceEase));
    // Fully visible after the first 30 percent of the flight.
    seq.Insert(at, UITweens::Fade(*fade, 1, 0.3f * _s.CardBounceDuration));
  }
  // The layout would put the cards back where it wants them while they fly.
  if (auto* grid = panel->GetGameObject().GetComponent<Engine::GridLayoutGroup>()) grid->SetEnabled(false);
  // Counts from the start of the last card: three cards with stagger 0.15, flight 0.5 and delay
  // 0.3 bring the button at 1.1 seconds. The max keeps the time from going negative when no view
  // was left.
  seq.InsertCallback(_s.CardBounceStagger * static_cast<float>(std::max(0, i - 1)) + _s.CardBounceDuration + _s.CollectButtonDelay,
                     [this] { ShowCollectButton(); });
  _animation = seq;
}

void ChestOpenController::ShowCollectButton() {
  Engine::Button* b = _s.CollectButton.Get();
  if (!b) return;
  b->GetGameObject().SetActive(true);
  if (Engine::CanvasGroup* g = GroupOf(b)) {
    // Set to 0 again so the fade starts from nothing.
    g->SetAlpha(0);
    UITweens::Fade(*g, 1, _s.CollectButtonFadeDuration).SetLink(this);
  }
}

void ChestOpenController::OnCollectPressed() {
  // _closing covers the time of the closing fade, when the button is still on screen and could be
  // pressed again.
  if (!_isShowing || _closing) return;
  Info("Collect pressed. Unlocking dropped cards and closing.");
  PlayUiSound(_s.CollectSFX);
  // Without a collection the unlocking is skipped, and the popup still closes.
  if (_currentResult && Meta::PlayerCardCollection::HasInstance()) {
    Meta::PlayerCardCollection* collection = Meta::PlayerCardCollection::Instance();
    for (const Meta::ChestDrop& drop : _currentResult->DroppedCards()) {
      if (!drop.Card) continue;
      collection->UnlockCard(drop.Card->CardId());
      Info("Unlocked card: " + drop.Card->CardName());
    }
  }
  Close();
}

// Stops whatever still runs, takes the menu stage back and fades the button before Finish. Both
// sequences are killed first, so none of their callbacks can act on a popup that is closing.
void ChestOpenController::Close() {
  _closing = true;
  _animation.Kill();
  _opening.Kill();
  if (Engine::GameObject* glow = _s.OpeningGlow.Get()) {
    // Kills the endless spin, which would otherwise go on turning the hidden glow.
    Tweens::KillAll(glow);
    glow->SetActive(false);
  }
  _stage.Leave(_s.LoopMusicFadeOut);
  Engine::Button* b = _s.CollectButton.Get();
  Engine::CanvasGroup* g = b ? b->GetGameObject().GetComponent<Engine::CanvasGroup>() : nullptr;
  // With nothing to fade, Finish is called directly, so the continuation still runs.
  if (!g) {
    Finish();
    return;
  }
  _animation = UITweens::Fade(*g, 0, CLOSE_FADE).SetLink(this).OnComplete([this] { Finish(); });
}

// Puts everything back for the next chest, then tells the listeners and last of all the caller.
void ChestOpenController::Finish() {
  if (Engine::GameObject* canvas = _s.Canvas.Get()) canvas->SetActive(false);
  ClearCards();
  // ReleaseCards switched the grid off for the flight; the next chest needs it on to place its
  // cards.
  if (Engine::RectTransform* panel = _s.RewardsPanel.Get())
    if (auto* grid = panel->GetGameObject().GetComponent<Engine::GridLayoutGroup>()) grid->SetEnabled(true);
  _isShowing = false;
  _closing = false;
  _currentResult.reset();
  // Moved to a local so that a listener or the continuation itself may open another chest, which
  // stores a new callback in the member while this one is still to run or running. The flags are
  // cleared above for the same reason, as Show is refused while _isShowing is set.
  std::function<void()> next = std::move(_continueCallback);
  _continueCallback = nullptr;
  Info("Chest Open popup closed.");
  OnChestOpenPopupClosed.Raise();
  if (next) next();
}

void ChestOpenController::ClearCards() {
  for (const auto& h : _spawnedCards)
    if (CardUI* v = h.Get()) {
      // Hidden first, so the card is out of sight whenever the engine gets to removing it. Views
      // that are already gone are skipped by the handle check.
      v->GetGameObject().SetActive(false);
      Engine::Destroy(&v->GetGameObject());
    }
  _spawnedCards.clear();
}

// Builds the popup's objects, fills the settings with their handles and returns the controller,
// which sits on the canvas object.
ChestOpenController* BuildChestOpenPopup(Engine::Handle<Meta::RewardCollectionController> collection,
                                         std::vector<Engine::Handle<Engine::GameObject>> mainMenuObjects,
                                         Engine::Handle<Engine::GameObject> navigationBar) {
  Engine::GameObject* canvas = UiFactory::CreateCanvas("ChestOpenCanvas", POPUP_SORTING_ORDER);
  ChestOpenSettings s;
  Engine::RectTransform* root = UiFactory::CreateRect(canvas, "ChestOpen", Placement::Stretch());
  Engine::GameObject* popup = &root->GetGameObject();
  // The popup root and not the canvas object, so that hiding the popup doesn't switch off the
  // controller too.
  s.Canvas = popup;
  s.MainMenuObjects = std::move(mainMenuObjects);
  s.NavigationBar = navigationBar;
  s.RewardCollectionController = collection;
  // The dimmer takes every touch, so nothing of the menu reacts under the popup.
  UiFactory::CreatePanel(popup, "Dimmer", Placement::Stretch(), Engine::Color(0.03f, 0.02f, 0.08f, 0.88f));
  s.UpperFrame = UiFactory::CreatePanel(popup, "UpperFrame", Placement::At({0.5f, 1}, {1080, 240}), Engine::Color::White(),
                                        Content::Art::Sprite("PopupFrame_Top"))->GetRectTransform();
  s.LowerFrame = UiFactory::CreatePanel(popup, "LowerFrame", Placement::At({0.5f, 0}, {1080, 240}), Engine::Color::White(),
                                        Content::Art::Sprite("PopupFrame_Bottom"))->GetRectTransform();
  Placement nameAt = Placement::At({0.5f, 1}, {1000, 220}, {0, -250});
  Placement shadowAt = nameAt;
  // Four units to the right and six down from the title; Show moves both by the same offset, which
  // keeps the gap.
  shadowAt.Position += Vector2{4, -6};
  s.ChestNameShadow = UiFactory::CreateText(popup, "ChestNameShadow", "", shadowAt, 92, Engine::Color(0, 0, 0, 0.6f),
                                            Engine::TextAnchor::MiddleCenter, true);
  s.ChestNameText = UiFactory::CreateText(popup, "ChestName", "", nameAt, 92, Palette::TITLE, Engine::TextAnchor::MiddleCenter, true);
  Engine::UIImage* glow = UiFactory::CreatePanel(popup, "OpeningGlow", Placement::At({0.5f, 0.62f}, {760, 760}), Engine::Color::White(),
                                                 Content::Art::Sprite("LightRays"));
  glow->SetRaycastTarget(false);
  s.OpeningGlow = &glow->GetGameObject();
  Engine::UIImage* chest = UiFactory::CreatePanel(popup, "ChestImage", Placement::At({0.5f, 0.62f}, {420, 385}), Engine::Color::White(),
                                                  Content::Art::Sprite("Chest_Closed"));
  chest->SetPreserveAspect(true);
  chest->SetRaycastTarget(false);
  s.ChestImage = chest;
  // Holds the card panel and the Collect button, so sliding and fading this one piece brings in
  // both; the button also has a fade of its own.
  Engine::RectTransform* split = UiFactory::CreateRect(popup, "RewardSplit", Placement::At({0.5f, 0.5f}, {1080, 700}, {0, -390}));
  s.RewardSplit = split;
  Engine::RectTransform* panel = UiFactory::CreateRect(&split->GetGameObject(), "RewardsPanel", Placement::At({0.5f, 1}, {1040, 330}, {0, -10}));
  auto* grid = panel->GetGameObject().AddComponent<Engine::GridLayoutGroup>();
  // The same size ReleaseCards gives BuildCardView, so the name and badge, sized from the card's
  // height, fit the cell.
  grid->SetCellSize(s.CardSize);
  grid->SetSpacing({40, 30});
  grid->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
  s.RewardsPanel = panel;
  s.CollectButton = UiFactory::CreateArtButton(&split->GetGameObject(), "ChestCollectButton", "COLLECT",
                                               Placement::At({0.5f, 0}, {520, 160}, {0, 150}), Content::ButtonColor::Green, nullptr, 64);
  s.IntroSFX = FindUiSound("PopupIntro");
  s.ChestLandSFX = FindUiSound("ChestLand");
  s.ChestOpenSFX = FindUiSound("ChestOpen");
  s.CardPopSFX = FindUiSound("CardPop");
  s.CollectSFX = FindUiSound("RewardCollect");
  // The settings are moved in once complete, since Awake takes its handles, resting places and
  // subscriptions from them.
  return canvas->AddComponent<ChestOpenController>(std::move(s));
}

}  // namespace Project::UI
