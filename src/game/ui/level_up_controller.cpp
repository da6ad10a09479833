/*
 * Runs the popup for a rise in player level, from the level-up event to handing over the rewards.
 * Start records where the moving pieces rest and subscribes to the XP manager. A rise then either
 * waits in _deferred or opens the popup, which pushes the pieces off their places, shows the
 * canvas and schedules the show on one tween sequence. Pressing collect closes the popup, which
 * stops that sequence and raises the closed event, and then asks the reward controller to collect.
 * BuildLevelUpPopup assembles the widgets and attaches the controller.
 */
#include "game/ui/level_up_controller.h"

#include <algorithm>
#include <memory>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/content/art/art.h"
#include "game/core/number_formatter.h"
#include "game/meta/chest_config.h"
#include "game/meta/reward_collection_controller.h"
#include "game/player/player_profile_manager.h"
#include "game/player/player_xp_manager.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"
#include "game/ui/ui_sfx.h"

namespace Project::UI {

using Engine::Tweens;
using Engine::UITweens;
using Engine::Vector2;

namespace {
constexpr const char* LEVEL_UP_CONTROLLER_LOG = "LevelUpController";
constexpr int LEVEL_UP_SORTING_ORDER = 55;

// Does nothing for an empty handle, so a popup built without some optional piece still runs.
void SetLevelUpShown(const Engine::Handle<Engine::GameObject>& h, bool shown) {
  if (Engine::GameObject* go = h.Get()) go->SetActive(shown);
}
}  // namespace

// The stage is filled from _s, not from the parameter, whose contents have already been moved out.
LevelUpController::LevelUpController(LevelUpSettings settings) : _s(std::move(settings)) {
  _stage.MainMenuObjects = _s.MainMenuObjects;
  _stage.NavigationBar = _s.NavigationBar;
}

void LevelUpController::Info(const std::string& message) const {
  if (_s.EnableDebugLogs) Engine::Log::Info(LEVEL_UP_CONTROLLER_LOG, message);
}

void LevelUpController::Start() {
  // The resting places have to be taken while the pieces still stand where the layout put them;
  // MoveOff and InsertReturn work from these records at each showing.
  _upperFrame = RestingPlace::Of(_s.UpperFrame.Get());
  _lowerFrame = RestingPlace::Of(_s.LowerFrame.Get());
  _title = RestingPlace::OfComponent(_s.LevelUpText.Get());
  _shadow = RestingPlace::OfComponent(_s.LevelUpTextShadow.Get());
  _icon = RestingPlace::OfComponent(_s.LevelUpIcon.Get());
  _split = RestingPlace::Of(_s.RewardSplit.Get());
  // A popup already opened before Start ran stays visible.
  if (!_isShowing) SetLevelUpShown(_s.Canvas, false);
  SetLevelUpShown(_s.LevelUpBackVFX, false);
  if (Engine::Button* b = _s.CollectButton.Get()) b->OnClick().Add([this] { OnCollectPressed(); }, this);
  if (Player::PlayerXPManager* xp = Player::PlayerXPManager::InstanceIfAny()) {
    xp->OnPlayerLeveledUp.Add([this](int from, int to) { HandleLeveledUp(from, to); }, this);
    _subscribed = true;
  }
}

void LevelUpController::OnDestroy() {
  if (Engine::Button* b = _s.CollectButton.Get()) b->OnClick().RemoveAllOwner(this);
  // The manager is looked up again instead of being kept as a pointer, since it may be gone by the
  // time this object is destroyed.
  if (_subscribed)
    if (Player::PlayerXPManager* xp = Player::PlayerXPManager::InstanceIfAny()) xp->OnPlayerLeveledUp.RemoveAllOwner(this);
  _animation.Kill();
  // Gives the menu its input back if the object is destroyed while the popup is open.
  _block.Release();
}

// Adds up the rewards of each level after oldLevel up to and including newLevel: a rise from 3 to
// 5 counts levels 4 and 5. Without an XP manager, or when the levels are equal, the untouched
// default result is returned.
LevelUpController::LevelRewards LevelUpController::RewardsBetween(int oldLevel, int newLevel) {
  LevelRewards r;
  Player::PlayerXPManager* xp = Player::PlayerXPManager::InstanceIfAny();
  if (!xp) return r;
  for (int level = oldLevel + 1; level <= newLevel; ++level) {
    // A negative gem reward counts as 0, so it cannot eat into the gems of the other levels.
    r.Gems += std::max(0, xp->GetGemRewardForLevel(level));
    if (std::optional<Meta::ChestRewardData> chest = xp->GetChestRewardForLevel(level)) {
      r.Chests += chest->Count();
      // The first chest with an icon decides the picture for the whole rise; later chests add to
      // the count alone.
      if (r.ChestIcon.empty() && chest->ChestConfig()) r.ChestIcon = chest->ChestConfig()->ChestIcon();
    }
  }
  return r;
}

// While deferral is on, rises pile up as one range: 3 to 4 followed by 4 to 6 is kept as 3 to 6,
// and SetDeferLevelUp(false) later shows it as a single popup.
void LevelUpController::HandleLeveledUp(int oldLevel, int newLevel) {
  _previousLevel = oldLevel;
  _pendingLevel = newLevel;
  if (_deferLevelUp) {
    // Every level of a deferred rise is kept: merged, never replaced.
    if (_deferred) _deferred = std::make_pair(std::min(_deferred->first, oldLevel), std::max(_deferred->second, newLevel));
    else _deferred = std::make_pair(oldLevel, newLevel);
    return;
  }
  ShowLevelUpPopup(oldLevel, newLevel);
}

void LevelUpController::SetDeferLevelUp(bool defer) {
  _deferLevelUp = defer;
  if (defer || !_deferred) return;
  // The pair is copied out and the store emptied before showing, so the same rise cannot be shown
  // a second time by another call.
  auto [from, to] = *_deferred;
  _deferred.reset();
  ShowLevelUpPopup(from, to);
}

// The button's object is inactive until the sequence's last callback, so this stays false during
// the opening animation.
bool LevelUpController::IsCollectShown() const {
  Engine::Button* b = _s.CollectButton.Get();
  return _isShowing && b && b->GetGameObject().ActiveInHierarchy();
}

void LevelUpController::ShowLevelUpPopup(int oldLevel, int newLevel) {
  if (_isShowing) return;
  _previousLevel = oldLevel;
  _pendingLevel = newLevel;
  _isShowing = true;
  Info(Engine::StrFormat("Showing Level Up popup: {0} → {1}", oldLevel, newLevel));
  // The block is held in a member so that it outlasts this call; Close or OnDestroy releases it.
  if (MainMenuInputBlocker* blocker = MainMenuInputBlocker::Instance()) _block = blocker->BlockUntilReleased();
  _stage.Enter();

  // The pieces are displaced before the canvas is switched on, otherwise they could be seen at
  // their resting places before sliding in. The upper and lower frames get opposite signs so that
  // they come from opposite sides.
  _upperFrame.MoveOff(FRAME_OFFSCREEN_OFFSET);
  _lowerFrame.MoveOff(-FRAME_OFFSCREEN_OFFSET);
  _title.MoveOff(TEXT_OFFSCREEN_OFFSET);
  _shadow.MoveOff(TEXT_OFFSCREEN_OFFSET);
  _icon.MoveOff(ICON_OFFSCREEN_OFFSET);
  _split.MoveOff(-REWARD_SPLIT_OFFSCREEN_OFFSET);
  SetLevelUpShown(_s.Canvas, true);
  Engine::Button* button = _s.CollectButton.Get();
  if (button) {
    // Inactive as well as transparent: an invisible but active button could still be pressed
    // before the rewards have appeared.
    button->GetGameObject().SetActive(false);
    button->GetGameObject().GetOrAddComponent<Engine::CanvasGroup>()->SetAlpha(0);
  }
  SetLevelUpShown(_s.LevelUpBackVFX, false);
  if (Engine::Text* t = _s.LevelValueText.Get()) t->SetText(std::to_string(oldLevel));
  SetLevelUpShown(_s.GemRewardDisplay, false);
  SetLevelUpShown(_s.ChestRewardDisplay, false);
  PlayUiSound(_s.LevelUpIntroSFX);
  // Tells the collection controller which level is pending now, ahead of the HasRewardsAvailable
  // check made when collect is pressed.
  if (Meta::RewardCollectionController* c = _s.RewardCollectionController.Get()) c->SetPendingLevelReward(newLevel);

  const float F = _s.FrameSlideInDuration;
  const float I = F + _s.TextDropDuration + _s.IconDelayAfterText;
  const float L = I + _s.IconDropDuration;
  const float S = L + 0.3f + _s.LevelCountDuration + _s.RewardSplitDelay;
  const float R = S + _s.RewardSplitDuration + 0.1f;
  Engine::TweenSequence seq = Tweens::CreateSequence();
  seq.SetLink(this);
  _upperFrame.InsertReturn(seq, 0, F, _s.FrameEase);
  _lowerFrame.InsertReturn(seq, 0, F, _s.FrameEase);
  // The looping music waits until the frames have arrived, leaving the intro sound to play over
  // their slide.
  seq.InsertCallback(F, [this] { RewardPopupStage::PlayLoop(_s.LevelUpLoopMusic, _s.LoopMusicFadeIn); });
  _title.InsertReturn(seq, F, _s.TextDropDuration, _s.DropEase);
  _shadow.InsertReturn(seq, F, _s.TextDropDuration, _s.DropEase);
  _icon.InsertReturn(seq, I, _s.IconDropDuration, _s.DropEase);
  seq.InsertCallback(L, [this] { SetLevelUpShown(_s.LevelUpBackVFX, true); });
  // The last number shown lives on the heap because the tween callback runs long after this
  // function has returned.
  auto shown = std::make_shared<int>(oldLevel);
  Engine::Handle<Engine::Text> levelText = _s.LevelValueText;
  const SFXClip* change = _s.LevelChangeSFX;
  seq.Insert(L + 0.3f, Tweens::Value(static_cast<float>(oldLevel), static_cast<float>(newLevel), _s.LevelCountDuration, [shown, levelText, change](float v) {
                         int level = Engine::Mathf::RoundToInt(v);
                         // The tween passes many fractional values for one level, so the sound is
                         // tied to a change of the rounded number. From 3 to 5 it plays when the
                         // text turns to 4 and to 5, not at the starting 3, provided no frame is
                         // long enough to skip a number.
                         if (level != *shown) {
                           *shown = level;
                           PlayUiSound(change);
                         }
                         if (Engine::Text* t = levelText.Get()) t->SetText(std::to_string(level));
                       }).SetEase(Engine::Ease::OutQuad));
  if (Engine::RectTransform* split = _s.RewardSplit.Get()) {
    Engine::CanvasGroup* group = split->GetGameObject().GetOrAddComponent<Engine::CanvasGroup>();
    // Hidden here so that the slide and the fade, both starting at S, bring the area in together.
    group->SetAlpha(0);
    _split.InsertReturn(seq, S, _s.RewardSplitDuration, Engine::Ease::OutQuad);
    seq.Insert(S, UITweens::Fade(*group, 1, _s.RewardSplitDuration));
  }

  // Every level reached gives its rewards: they are shown together.
  LevelRewards rewards = RewardsBetween(oldLevel, newLevel);
  // Counts the tiles that really appear; the button's delay depends on it further down.
  int items = 0;
  // Schedules one reward tile to pop in at the given time and reports whether it exists. Capturing
  // by reference is fine because the lambda is called within this function; the sound callback it
  // leaves in the sequence captures just the controller.
  auto pop = [&](const Engine::Handle<Engine::GameObject>& display, float at) {
    Engine::GameObject* go = display.Get();
    if (!go) return false;
    go->SetActive(true);
    // The tile is active from now on but has no size and no opacity, so it stays unseen until its
    // tweens start.
    go->GetTransform().SetLocalScale({0, 0});
    Engine::CanvasGroup* fade = go->GetOrAddComponent<Engine::CanvasGroup>();
    fade->SetAlpha(0);
    seq.InsertCallback(at, [this] { PlayUiSound(_s.RewardPopSFX); });
    seq.Insert(at, Tweens::Scale(go->GetTransform(), 1.f, _s.RewardItemPopDuration).SetEase(Engine::Ease::OutBack));
    // The fade takes half the time of the scaling, so the tile is already opaque while OutBack
    // overshoots and settles.
    seq.Insert(at, UITweens::Fade(*fade, 1, _s.RewardItemPopDuration * 0.5f));
    ++items;
    return true;
  };
  bool gemShown = false;
  if (rewards.Gems > 0) {
    if (Engine::Text* t = _s.GemRewardText.Get()) t->SetText(Core::NumberFormatter::FormatCompact(rewards.Gems));
    gemShown = pop(_s.GemRewardDisplay, R);
  }
  if (rewards.Chests > 0) {
    // A single chest gets an empty label; two or more read "x2" and so on.
    if (Engine::Text* t = _s.ChestRewardText.Get()) t->SetText(rewards.Chests > 1 ? Engine::StrFormat("x{0}", rewards.Chests) : "");
    // The image keeps the sprite it has when the rewards name no icon or the art lookup finds
    // none.
    if (Engine::UIImage* image = _s.ChestRewardImage.Get(); image && !rewards.ChestIcon.empty())
      if (Engine::SpriteRef sprite = Content::Art::Sprite(rewards.ChestIcon)) image->SetSprite(sprite);
    // The chest waits one stagger behind the gems, or takes their slot at R when no gem tile was
    // shown.
    pop(_s.ChestRewardDisplay, gemShown ? R + _s.RewardItemStagger : R);
  }
  // Time from R until the last tile has finished popping. With a pop of 0.4 and a stagger of 0.2
  // it is 0.6 for two tiles, 0.4 for one and 0 for none.
  float D = items == 0 ? 0 : _s.RewardItemStagger * (items == 2 ? 1.f : 0.f) + _s.RewardItemPopDuration;
  if (button) {
    Engine::Handle<Engine::Button> handle(button);
    float fade = _s.CollectButtonFadeDuration;
    // The callback holds a handle and checks it again, as the button may be destroyed before this
    // moment comes.
    seq.InsertCallback(R + D + _s.CollectButtonDelay, [handle, fade, this] {
      Engine::Button* b = handle.Get();
      if (!b) return;
      b->GetGameObject().SetActive(true);
      // This fade is created when the callback fires and is not part of the sequence, so it needs
      // a link of its own to the controller.
      UITweens::Fade(*b->GetGameObject().GetOrAddComponent<Engine::CanvasGroup>(), 1, fade).SetLink(this);
    });
  }
  // Kept so that Close and OnDestroy can stop the show at any point.
  _animation = seq;
}

void LevelUpController::OnCollectPressed() {
  // Close clears _isShowing, so a second press does not collect again.
  if (!_isShowing) return;
  Info("Collect pressed. Closing Level Up popup and triggering reward collection.");
  // Closing comes first, so the stage is left and the input block released before the collection
  // begins.
  Close();
  if (Meta::RewardCollectionController* c = _s.RewardCollectionController.Get(); c && c->HasRewardsAvailable()) c->Collect();
}

void LevelUpController::Close() {
  // Stopping the sequence first keeps its pending callbacks from switching the rays or the button
  // back on, or starting the loop music, after the popup has closed.
  _animation.Kill();
  SetLevelUpShown(_s.LevelUpBackVFX, false);
  SetLevelUpShown(_s.Canvas, false);
  SetLevelUpShown(_s.GemRewardDisplay, false);
  SetLevelUpShown(_s.ChestRewardDisplay, false);
  _stage.Leave(_s.LoopMusicFadeOut);
  // Must be cleared before the event below is raised: a listener that opens the next popup would
  // otherwise be turned away by the check at the top of ShowLevelUpPopup.
  _isShowing = false;
  _pendingLevel = 0;
  _block.Release();
  Info("Level Up popup closed.");
  OnLevelUpPopupClosed.Raise();
}

// Replays the rise to the current level: a player at level 7 sees 6 to 7, and without a profile
// manager it is 1 to 2. At level 1 both ends are 1, so the popup opens without rewards.
void LevelUpController::TestLevelUpPopup() {
  Player::PlayerProfileManager* profiles = Player::PlayerProfileManager::InstanceIfAny();
  int level = profiles ? profiles->PlayerLevel() : 2;
  ShowLevelUpPopup(std::max(1, level - 1), level);
}

// Builds the widgets in code, fills the settings with handles to them and returns the new
// controller, which lives on the canvas object.
LevelUpController* BuildLevelUpPopup(Engine::Handle<Meta::RewardCollectionController> collection,
                                     std::vector<Engine::Handle<Engine::GameObject>> mainMenuObjects,
                                     Engine::Handle<Engine::GameObject> navigationBar) {
  Engine::GameObject* canvas = UiFactory::CreateCanvas("LevelUpCanvas", LEVEL_UP_SORTING_ORDER);
  LevelUpSettings s;
  Engine::RectTransform* root = UiFactory::CreateRect(canvas, "LevelUp", Placement::Stretch());
  Engine::GameObject* popup = &root->GetGameObject();
  // The setting points at the child that holds the widgets, not at the canvas itself. Hiding the
  // popup therefore leaves the controller's own object active, and it can go on receiving level-up
  // events.
  s.Canvas = popup;
  s.MainMenuObjects = std::move(mainMenuObjects);
  s.NavigationBar = navigationBar;
  s.RewardCollectionController = collection;
  UiFactory::CreatePanel(popup, "Dimmer", Placement::Stretch(), Engine::Color(0.03f, 0.02f, 0.08f, 0.88f));
  Engine::UIImage* rays = UiFactory::CreatePanel(popup, "LevelUpRays", Placement::At({0.5f, 0.6f}, {900, 900}), Engine::Color(1, 1, 1, 0.8f),
                                                 Content::Art::Sprite("LightRays"));
  // The rays are decoration covering a large area, so they must not catch presses.
  rays->SetRaycastTarget(false);
  s.LevelUpBackVFX = &rays->GetGameObject();
  // Linear easing keeps the speed even where one 14-second turn joins the next; any other curve
  // would make the rays pulse once per turn.
  Tweens::RotateBy(rays->GetTransform(), 360, 14).SetLoops(-1, Engine::LoopType::Incremental).SetEase(Engine::Ease::Linear);
  s.UpperFrame = UiFactory::CreatePanel(popup, "UpperFrame", Placement::At({0.5f, 1}, {1080, 240}), Engine::Color::White(),
                                        Content::Art::Sprite("PopupFrame_Top"))->GetRectTransform();
  s.LowerFrame = UiFactory::CreatePanel(popup, "LowerFrame", Placement::At({0.5f, 0}, {1080, 240}), Engine::Color::White(),
                                        Content::Art::Sprite("PopupFrame_Bottom"))->GetRectTransform();
  Placement textAt = Placement::At({0.5f, 1}, {1000, 170}, {0, -260});
  Placement shadowAt = textAt;
  // The shadow copies the title's placement and is shifted slightly, so moving the title in textAt
  // moves both.
  shadowAt.Position += Vector2{5, -7};
  s.LevelUpTextShadow = UiFactory::CreateText(popup, "LevelUpShadow", "LEVEL UP!", shadowAt, 132, Engine::Color(0, 0, 0, 0.6f),
                                              Engine::TextAnchor::MiddleCenter, true);
  s.LevelUpText = UiFactory::CreateText(popup, "LevelUpTitle", "LEVEL UP!", textAt, 132, Palette::TITLE, Engine::TextAnchor::MiddleCenter, true);
  Engine::UIImage* icon = UiFactory::CreatePanel(popup, "LevelUpIcon", Placement::At({0.5f, 0.6f}, {420, 420}), Engine::Color::White(),
                                                 Content::Art::Sprite("Icon_LevelUp"));
  icon->SetRaycastTarget(false);
  s.LevelUpIcon = icon;
  // A child of the icon, so the number drops in with it and needs no tween of its own.
  s.LevelValueText = UiFactory::CreateText(&icon->GetGameObject(), "LevelValue", "", Placement::Stretch(), 150, Engine::Color::White(),
                                           Engine::TextAnchor::MiddleCenter, true);
  // The rewards heading, both tiles and the collect button are children of this rectangle, so its
  // slide and fade carry them together.
  Engine::RectTransform* split = UiFactory::CreateRect(popup, "LevelRewardSplit", Placement::At({0.5f, 0.5f}, {1080, 640}, {0, -420}));
  s.RewardSplit = split;
  UiFactory::CreateText(&split->GetGameObject(), "RewardsTitle", "REWARDS", Placement::At({0.5f, 1}, {800, 80}, {0, 0}), 60,
                        Palette::SUBTLE_TEXT, Engine::TextAnchor::MiddleCenter, true);
  // Builds one reward tile and writes its root and amount text to the given handles. The image is
  // returned for callers that change the picture later, as the chest tile does.
  auto item = [&](const char* name, const char* sprite, float x, Engine::Handle<Engine::GameObject>& rootOut, Engine::Handle<Engine::Text>& textOut) {
    Engine::UIImage* panel = UiFactory::CreateRoundedPanel(&split->GetGameObject(), name, Placement::At({0.5f, 1}, {300, 300}, {x, -90}));
    rootOut = &panel->GetGameObject();
    Engine::UIImage* image = UiFactory::CreatePanel(&panel->GetGameObject(), std::string(name) + "Icon", Placement::At({0.5f, 0.6f}, {190, 190}),
                                                    Engine::Color::White(), Content::Art::Sprite(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    textOut = UiFactory::CreateText(&panel->GetGameObject(), std::string(name) + "Amount", "", Placement::At({0.5f, 0}, {280, 80}, {0, 10}), 60,
                                    Engine::Color::White(), Engine::TextAnchor::MiddleCenter, true);
    return image;
  };
  // The tiles are 300 wide and their centres 340 apart, which leaves a gap of 40 between them.
  item("GemReward", "Icon_Gem", -170, s.GemRewardDisplay, s.GemRewardText);
  // The closed chest is the picture used until a reward brings its own icon.
  s.ChestRewardImage = item("ChestReward", "Chest_Closed", 170, s.ChestRewardDisplay, s.ChestRewardText);
  // Clear of the reward tiles above it, and of the frame below.
  s.CollectButton = UiFactory::CreateArtButton(&split->GetGameObject(), "LevelUpCollectButton", "COLLECT",
                                               Placement::At({0.5f, 0}, {520, 160}, {0, 40}), Content::ButtonColor::Green, nullptr, 64);
  s.LevelUpIntroSFX = FindUiSound("LevelUp");
  s.LevelChangeSFX = FindUiSound("LevelChange");
  s.RewardPopSFX = FindUiSound("RewardPop");
  return canvas->AddComponent<LevelUpController>(std::move(s));
}

}  // namespace Project::UI
