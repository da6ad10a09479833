/*
 * Runs the end of a match on screen, from the outcome to the load of the next scene. The timer's
 * expiry only records both Kings' hit point shares; ShowMatchResult later turns them into text,
 * builds the reward items and starts one tween sequence that reveals everything in order. Continue
 * then collects the rewards, closes the shutters if there are some, and loads the scene. The shown
 * and continuing flags keep repeated calls from building or collecting twice.
 * BuildMatchResultPopup makes the widgets and hands their handles to the component, which checks
 * each handle before using it.
 */
#include "game/ui/match_result_popup.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/combat/unit_health.h"
#include "game/match/king_target.h"
#include "game/match/match_timer_controller.h"
#include "game/meta/coin_drop_manager.h"
#include "game/meta/match_reward_controller.h"
#include "game/meta/reward_manager.h"
#include "game/ui/shutter_controller.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"
#include "game/ui/ui_sfx.h"

namespace Project::UI {

using Engine::Color;
using Engine::TextAnchor;

namespace {
constexpr const char* SOURCE = "MatchResultPopup";
constexpr int RESULT_SORTING_ORDER = 50;
// The card starts at this scale and grows to 1 while it fades in.
constexpr float ENTRANCE_SCALE = 0.8f;
// Both the width of one reward item and the distance between the centres of two neighbours.
constexpr float REWARD_ITEM_WIDTH = 210;
// The entrance's steps (seconds): the title starts this far into the card's fade-in.
constexpr float TITLE_START = 0.7f;
// With the default fade of 0.35 s the title starts at 0.245 s and lands at 0.595 s, after the card
// itself has settled.
constexpr float TITLE_TIME = 0.35f;
constexpr float REASON_TIME = 0.2f;
// A pause before each reward. With REWARD_TIME it makes 0.35 s per reward, so three rewards add
// 1.05 s to the entrance.
constexpr float REWARD_GAP = 0.1f;
constexpr float REWARD_TIME = 0.25f;

// The King's remaining hit points as a share of 1. A missing King, or one without a health
// component, counts as 0.
float ShareOf(Combat::KingTarget* king) {
  const Combat::UnitHealth* health = king ? king->GetGameObject().GetComponent<Combat::UnitHealth>() : nullptr;
  return health ? health->NormalizedHP() : 0.f;
}

int Percent(float share) { return Engine::Mathf::RoundToInt(share * 100); }
}  // namespace

MatchResultPopup::MatchResultPopup(const MatchResultPopupSettings& s)
    : _content(s.Content),
      _panel(s.Panel),
      _title(s.Title),
      _reason(s.Reason),
      _continueButton(s.ContinueButton),
      _gameplayCanvas(s.GameplayCanvas),
      _matchTimer(s.MatchTimer),
      _rewardRow(s.RewardRow),
      _mainMenuSceneName(s.MainMenuSceneName),
      _shutters(s.Shutters),
      _shutterCloseDuration(s.ShutterCloseDuration),
      _fadeIn(s.FadeIn),
      _buttonDelay(s.ButtonDelay) {}

const char* MatchResultPopup::TitleFor(bool playerWon) { return playerWon ? "VICTORY" : "DEFEAT"; }

std::string MatchResultPopup::ReasonFor(bool playerWon, bool timedOut, float playerShare, float enemyShare) {
  if (!timedOut) return playerWon ? "The enemy King has fallen!" : "Your King has fallen!";
  int mine = Percent(playerShare);
  int theirs = Percent(enemyShare);
  if (playerWon) return Engine::StrFormat("Time's up! Your King held {0}% against {1}%.", mine, theirs);
  // Equal shares are a loss.
  if (mine == theirs) return Engine::StrFormat("Time's up! Both Kings held {0}%: a tie is a loss.", mine);
  return Engine::StrFormat("Time's up! The enemy King held {0}% against your {1}%.", theirs, mine);
}

void MatchResultPopup::Awake() {
  if (Engine::GameObject* content = _content.Get()) content->SetActive(false);
  // Registered with this popup as owner, so that OnDestroy can remove the callback, which holds a
  // bare pointer to the popup.
  if (Engine::Button* button = _continueButton.Get()) button->OnClick().Add([this] { Continue(); }, this);
}

void MatchResultPopup::Start() {
  if (!_matchTimer) _matchTimer = Engine::Handle<Gameplay::MatchTimerController>(
                        Engine::FindFirstObjectByType<Gameplay::MatchTimerController>(true));
  if (Gameplay::MatchTimerController* timer = _matchTimer.Get()) {
    timer->OnMatchTimeExpired().Add([this] { HandleMatchTimeExpired(); }, this);
    // Remembers the timer that really got the callback, so that OnDestroy unsubscribes from that
    // one.
    _subscribedTimer = _matchTimer;
  }
}

void MatchResultPopup::OnDestroy() {
  // The callbacks capture this popup directly; left in place on a timer or button that outlives
  // it, they would call into a destroyed object.
  if (Gameplay::MatchTimerController* timer = _subscribedTimer.Get()) timer->OnMatchTimeExpired().RemoveAllOwner(this);
  if (Engine::Button* button = _continueButton.Get()) button->OnClick().RemoveAllOwner(this);
  _animation.Kill();
}

// The hit points are read now: by the time the popup opens the losing side is gone.
void MatchResultPopup::HandleMatchTimeExpired() {
  // Only stores values: ShowMatchResult must run after this for the text to tell of a timeout.
  // Nothing here sets the flag back, so it holds for the popup's whole life.
  _timedOut = true;
  _playerShareAtTimeout = ShareOf(Combat::KingTarget::PlayerKing());
  _enemyShareAtTimeout = ShareOf(Combat::KingTarget::EnemyKing());
}

void MatchResultPopup::ShowMatchResult(bool playerWon) {
  // Set before anything else because ShowRewards and PlayEntrance read it to choose the captions
  // and the jingle.
  _playerWon = playerWon;
  if (Engine::Text* title = _title.Get()) {
    title->SetText(TitleFor(playerWon));
    title->SetColor(playerWon ? Palette::TITLE : Palette::LOSE);
  }
  if (Engine::Text* reason = _reason.Get())
    reason->SetText(ReasonFor(playerWon, _timedOut, _playerShareAtTimeout, _enemyShareAtTimeout));
  // A repeated call ends here with only the texts and title colour renewed. Going on would add a
  // second set of reward items and restart the entrance.
  if (_isShown) return;
  _isShown = true;
  // Must come before PlayEntrance, which walks the reward items created here to shrink them and
  // give each its place in the sequence.
  ShowRewards();
  if (Engine::GameObject* canvas = _gameplayCanvas.Get()) canvas->SetActive(false);
  if (Engine::GameObject* content = _content.Get()) content->SetActive(true);

  Engine::CanvasGroup* panel = _panel.Get();
  Engine::Button* button = _continueButton.Get();
  Engine::CanvasGroup* buttonGroup = button ? button->GetGameObject().GetOrAddComponent<Engine::CanvasGroup>() : nullptr;
  // Invisible and dead until the last step of the entrance, so that a hasty tap cannot leave
  // before the rewards have been seen.
  if (buttonGroup) {
    buttonGroup->SetAlpha(0);
    buttonGroup->SetInteractable(false);
  }
  if (!panel) return;
  PlayEntrance(*panel, buttonGroup);
}

// The card comes in, the title lands with the outcome's jingle, the reason fades in, each
// reward pops in with its own sound, and only then the button: the player reads the match in
// the order it is told. Real time throughout: the game's clock may be slowed for the finale.
void MatchResultPopup::PlayEntrance(Engine::CanvasGroup& panel, Engine::CanvasGroup* buttonGroup) {
  // The starting pose is set at once, before the sequence runs, so the card is not seen at full
  // size first.
  panel.SetAlpha(0);
  panel.GetTransform().SetLocalScale({ENTRANCE_SCALE, ENTRANCE_SCALE});
  Engine::TweenSequence sequence = Engine::Tweens::CreateSequence();
  sequence.SetLink(this).SetUpdate(true);
  sequence.Append(Engine::UITweens::Fade(panel, 1, _fadeIn));
  // Joined to the fade, so both run over the same time; the easing overshoots a little before
  // settling at 1.
  sequence.Join(Engine::Tweens::Scale(panel.GetTransform(), 1.f, _fadeIn).SetEase(Engine::Ease::OutBack));

  if (Engine::Text* title = _title.Get()) {
    title->GetTransform().SetLocalScale({0, 0});
    // Looked up while the sequence is built; the callback keeps just the pointer and plays it when
    // the title starts to grow.
    const SFXClip* jingle = FindUiSound(_playerWon ? "MatchWin" : "MatchLose");
    sequence.InsertCallback(_fadeIn * TITLE_START, [jingle] { PlayUiSound(jingle); });
    // Placed at an absolute time, so the title overlaps the end of the card's fade. It also
    // lengthens the timeline: the reason, appended next, waits until the title has landed.
    sequence.Insert(_fadeIn * TITLE_START,
                    Engine::Tweens::Scale(title->GetTransform(), 1.f, TITLE_TIME).SetEase(Engine::Ease::OutBack));
  }
  if (Engine::Text* reason = _reason.Get()) {
    // The text's own alpha is the target of the fade, so a reason styled half transparent comes
    // back as it was, not fully opaque.
    Engine::Color c = reason->GetColor();
    reason->SetColor(c.WithAlpha(0));
    sequence.Append(Engine::UITweens::Fade(*reason, c.a, REASON_TIME));
  }
  const SFXClip* pop = FindUiSound("RewardPop");
  for (const Engine::Handle<Engine::GameObject>& item : _rewardItems) {
    Engine::GameObject* go = item.Get();
    // An item that is already gone takes no time in the sequence and makes no sound.
    if (!go) continue;
    go->GetTransform().SetLocalScale({0, 0});
    // With the defaults and both texts present, the reason is in at 0.795 s, so the first reward
    // pops at 0.895 s and the second at 1.245 s.
    sequence.AppendInterval(REWARD_GAP);
    sequence.AppendCallback([pop] { PlayUiSound(pop); });
    sequence.Append(Engine::Tweens::Scale(go->GetTransform(), 1.f, REWARD_TIME).SetEase(Engine::Ease::OutBack));
  }
  if (buttonGroup) {
    // The callback runs much later, so it holds a handle and checks it instead of trusting the
    // reference passed in.
    Engine::Handle<Engine::CanvasGroup> group(buttonGroup);
    sequence.AppendInterval(_buttonDelay);
    sequence.Append(Engine::UITweens::Fade(*buttonGroup, 1, 0.2f));
    // Touches are accepted only after the fade is over; this is the step that makes Continue
    // usable.
    sequence.AppendCallback([group] {
      if (Engine::CanvasGroup* g = group.Get()) g->SetInteractable(true);
    });
  }
  // Kept for SkipEntrance to complete and for OnDestroy to kill.
  _animation = sequence;
}

void MatchResultPopup::SkipEntrance() {
  // Taps go on arriving after the entrance has ended; the check makes those do nothing.
  if (_animation.IsActive()) _animation.Complete();
}

void MatchResultPopup::Continue() {
  // A second press while the shutters are closing must not collect the rewards again.
  // LoadNextScene lifts this guard when the load fails.
  if (_continuing) return;
  _continuing = true;
  // The rewards are queued and saved before the scene change begins.
  _nextSceneName = _mainMenuSceneName;
  // The reward controller has the last word on where to go: the scene name it returns replaces the
  // main menu set above.
  if (Meta::MatchRewardController* rewards = _rewards.Get()) _nextSceneName = rewards->CollectRewards();
  ShutterController* shutters = _shutters.Get();
  if (!shutters) {
    LoadNextScene();
    return;
  }
  // Closing takes time and the popup may be destroyed meanwhile, so the callback goes through a
  // handle.
  Engine::Handle<MatchResultPopup> self(this);
  shutters->Close(_shutterCloseDuration, Engine::Ease::InQuad, [self] {
    if (MatchResultPopup* popup = self.Get()) popup->LoadNextScene();
  });
}

void MatchResultPopup::LoadNextScene() {
  // Ends every running tween before the scene they act on is replaced. It runs after the shutters
  // have closed, since it would cut their movement short too.
  Engine::Tweens::KillAll();
  // The next scene starts behind the same closed shutters and opens them.
  ShutterController::NextSceneStartsClosed = _shutters.IsAlive();
  // A failed load leaves the player on this popup, so the static flag is taken back, lest some
  // later scene start behind closed shutters, and Continue can be pressed again.
  if (!Engine::SceneManager::LoadScene(_nextSceneName)) {
    ShutterController::NextSceneStartsClosed = false;
    Engine::Log::Warning(SOURCE, "Cannot load the scene '" + _nextSceneName + "'.");
    _continuing = false;
  }
}

// One icon and amount per reward, side by side and centred in the row.
void MatchResultPopup::ShowRewards() {
  Meta::MatchRewardController* rewards = _rewards.Get();
  Engine::RectTransform* row = _rewardRow.Get();
  if (!rewards || !row) return;
  // The controller learns the outcome before its pending list is read below. The button says
  // COLLECT only past this point; without a controller or a row it keeps its text.
  rewards->ShowMatchResult(_playerWon);
  if (Engine::Button* button = _continueButton.Get())
    if (auto* label = button->GetGameObject().GetTransform().Find("Label"))
      if (auto* text = label->GetGameObject().GetComponent<Engine::Text>()) text->SetText("COLLECT");
  const std::vector<Meta::RewardData>& list = rewards->PendingRewards();
  const float width = REWARD_ITEM_WIDTH * static_cast<float>(list.size());
  // Two coin amounts side by side read as a typo: each reward says where it comes from. The
  // coins picked up on the battlefield come last.
  const Meta::CoinDropManager* drops = Meta::CoinDropManager::Instance();
  // A missing drop manager counts as no coins gathered, which switches the "picked up" caption
  // off.
  const int gathered = drops ? drops->MatchCoinsGathered() : 0;
  auto caption = [&](size_t i) -> const char* {
    const Meta::RewardData& r = list[i];
    // All conditions must hold, so a win bonus in last place is not mislabelled. With 15 coins
    // gathered, a last entry of 15 coins reads "picked up", while a last entry of 100 coins reads
    // "for the win" or "for playing".
    if (i + 1 == list.size() && gathered > 0 && r.RewardType() == Meta::RewardType::Coin && r.Amount() == gathered)
      return "picked up";
    if (r.RewardType() == Meta::RewardType::XP) return "experience";
    return _playerWon ? "for the win" : "for playing";
  };
  Meta::RewardManager* icons = Meta::RewardManager::Instance();
  for (size_t i = 0; i < list.size(); ++i) {
    const Meta::RewardData& reward = list[i];
    // Each item's centre is measured from the middle of the row. Three rewards make a width of 630
    // and centres at -210, 0 and 210; a single one sits at 0.
    Placement at = Placement::At({0.5f, 0.5f}, {REWARD_ITEM_WIDTH, 170},
                                 {-width * 0.5f + REWARD_ITEM_WIDTH * (static_cast<float>(i) + 0.5f), 0});
    at.Pivot = {0.5f, 0.5f};
    Engine::GameObject* item = &UiFactory::CreateRect(&row->GetGameObject(), "Result_Reward", at)->GetGameObject();
    // PlayEntrance reveals the items in this order, which is also their order from left to right.
    _rewardItems.emplace_back(item);
    Placement icon = Placement::At({0.5f, 1}, {76, 76});
    UiFactory::CreatePanel(item, "Icon", icon, Color::White(),
                           Content::Art::Sprite(icons ? icons->GetRewardIcon(reward) : "Icon_Coin"))
        ->SetPreserveAspect(true);
    // Whatever is neither gems nor XP takes the coin colour.
    Color colour = reward.RewardType() == Meta::RewardType::Gem  ? Palette::GEM
                   : reward.RewardType() == Meta::RewardType::XP ? Palette::XP
                                                                  : Palette::COIN;
    std::string amount = Engine::StrFormat("+{0:N0}", reward.Amount());
    if (reward.RewardType() == Meta::RewardType::XP) amount += " XP";
    UiFactory::CreateText(item, "Amount", amount, Placement::At({0.5f, 0}, {REWARD_ITEM_WIDTH, 54}, {0, 40}), 44,
                          colour, TextAnchor::MiddleCenter, true);
    UiFactory::CreateText(item, "Source", caption(i), Placement::At({0.5f, 0}, {REWARD_ITEM_WIDTH, 40}), 30,
                          Palette::SUBTLE_TEXT, TextAnchor::MiddleCenter);
  }
}

// The settings come by value, so the handles filled in here do not reach the caller's copy.
Engine::Handle<MatchResultPopup> BuildMatchResultPopup(MatchResultPopupSettings s) {
  Engine::GameObject* canvas = UiFactory::CreateCanvas("ResultCanvas", RESULT_SORTING_ORDER);
  Engine::RectTransform* content = UiFactory::CreateRect(canvas, "Result", Placement::Stretch());
  Engine::GameObject* root = &content->GetGameObject();
  // The dimmer takes every touch, so nothing on the battlefield reacts behind the popup.
  Engine::UIImage* dimmer = UiFactory::CreatePanel(root, "Dimmer", Placement::Stretch(), Color(0, 0, 0, 0.62f));
  Engine::UIImage* card = UiFactory::CreateRoundedPanel(root, "ResultPanel", Placement::At({0.5f, 0.5f}, {920, 900}, {0, 40}));
  Engine::GameObject* panel = &card->GetGameObject();
  // The content is a child of the canvas that carries the component. Awake can therefore switch it
  // off while the popup itself stays active and hears the timer.
  s.Content = root;
  s.Panel = panel->AddComponent<Engine::CanvasGroup>();
  s.Title = UiFactory::CreateText(panel, "Result_Title", "", Placement::At({0.5f, 1}, {880, 190}, {0, -50}), 150,
                                  Palette::TITLE, TextAnchor::MiddleCenter, true);
  s.Reason = UiFactory::CreateText(panel, "Result_Reason", "", Placement::At({0.5f, 1}, {800, 230}, {0, -270}), 52,
                                   Color::White(), TextAnchor::MiddleCenter);
  Placement rewardRow = Placement::At({0.5f, 1}, {880, 140}, {0, -510});
  s.RewardRow = UiFactory::CreateRect(panel, "Result_Rewards", rewardRow);
  s.ContinueButton = UiFactory::CreateArtButton(panel, "ContinueButton", "CONTINUE",
                                                Placement::At({0.5f, 0}, {540, 160}, {0, 60}), Content::ButtonColor::Green,
                                                nullptr, 64);
  // Added only once the settings are complete, because the constructor copies the handles out of
  // them.
  Engine::Handle<MatchResultPopup> popup(canvas->AddComponent<MatchResultPopup>(s));
  // A tap anywhere on the popup but its button brings the rest in at once.
  for (Engine::GameObject* skip : {&dimmer->GetGameObject(), panel}) {
    // The card gets its own button as well as the dimmer, since it lies over the dimmer and would
    // otherwise take those taps.
    skip->AddComponent<Engine::Button>()->OnClick().Add([popup] {
      if (MatchResultPopup* p = popup.Get()) p->SkipEntrance();
    });
  }
  return popup;
}

}  // namespace Project::UI
