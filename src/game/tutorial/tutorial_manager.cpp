/*
 * Leads the player through the first match as one sequence, Flow, which runs the opening, defense,
 * attack and camera guide steps strictly in that order. A step typically clears a flag, subscribes
 * to the event that sets it through the shared _stepWatch, shows its hints and waits. Meanwhile
 * _guardState tells LateUpdate what to hold down: the turn timer under either guard, and the deck
 * as well under the defense guard. Apart from the steps, _matchSubscriptions lasts until the match
 * is over, keeping the player's king at a minimum health and saving the tutorial's first part on a
 * win.
 */
#include "game/tutorial/tutorial_manager.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_tweens.h"
#include "game/building/grid_manager.h"
#include "game/combat/cannon_aim_controller.h"
#include "game/combat/cannon_controller.h"
#include "game/combat/unit_health.h"
#include "game/gameplay/battle_card_ui.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/gameplay/battle_deck_ui.h"
#include "game/gameplay/match_camera.h"
#include "game/match/king_target.h"
#include "game/match/match_manager.h"
#include "game/match/match_timer_controller.h"
#include "game/match/turn_timer_controller.h"
#include "game/player/player_progress_manager.h"
#include "game/tutorial/tutorial_dialogue.h"
#include "game/tutorial/tutorial_hand_icon.h"

namespace Project::Tutorial {

namespace {
// Both are in seconds: the first parts the opening words from the camera's move, the second lets
// the screen come to rest before the next hint or guide.
constexpr float HINT_GAP = 0.15f;
constexpr float SETTLE = 0.3f;
}  // namespace

void TutorialManager::Start() { StartSequence(Flow()); }

// The subscribed callbacks hold this object's pointer, so they must go before it does.
void TutorialManager::OnDestroy() {
  _matchSubscriptions.Clear();
  _stepWatch.Reset();
  _guideFade.Kill();
}

// Runs after every other update so it wins over a hand shown or a timer started this frame.
void TutorialManager::LateUpdate() {
  if (_guardState == TutorialGuardState::Inactive) return;
  // Hidden anew each frame, because a single call would not outlast other code that shows the
  // deck.
  if (_guardState == TutorialGuardState::DefenseGuard) {
    if (Gameplay::BattleDeckUI* ui = _s.DeckUI.Get()) ui->HideDeckImmediate();
  }
  PauseTurnTimer();
  // The guided attack is not timed: a count standing still would only puzzle. The next
  // phase's start shows the timer again.
  if (_guardState == TutorialGuardState::AttackGuard) {
    if (Gameplay::TurnTimerController* t = _s.TurnTimer.Get()) t->Hide();
  }
}

void TutorialManager::PauseTurnTimer() {
  if (Gameplay::TurnTimerController* t = _s.TurnTimer.Get()) t->PauseTimer();
}

void TutorialManager::ResumeTurnTimer() {
  if (Gameplay::TurnTimerController* t = _s.TurnTimer.Get()) t->ResumeTimer();
}

// The guard must be off before the deck is shown, or LateUpdate would hide it again in the same
// frame. The deck is hidden first so that its animation starts from a hidden deck.
void TutorialManager::ReleaseGuard() {
  Gameplay::BattleDeckUI* ui = _s.DeckUI.Get();
  if (ui) ui->HideDeckImmediate();
  _guardState = TutorialGuardState::Inactive;
  if (ui) ui->ShowDeckAnimated();
}

void TutorialManager::ShowDialogue(float y, const std::string& text, bool interactive) {
  TutorialDialogue* dialogue = _s.Dialogue.Get();
  if (!dialogue) return;
  // An attack hint may have left the box with another size and x, so the empty size restores the
  // built one.
  dialogue->SetBoxShape({}, 0);
  dialogue->SetAnchoredY(y);
  dialogue->Show(text, interactive);
}

void TutorialManager::ShowAttackDialogue(float y, const std::string& text) {
  TutorialDialogue* dialogue = _s.Dialogue.Get();
  const HintBoxPlacement& box = _s.AttackBox;
  // Without a usable box size the hint falls back to the ordinary box at the given y.
  if (!dialogue || box.Size.x <= 0 || box.Size.y <= 0) {
    ShowDialogue(y, text, false);
    return;
  }
  dialogue->SetBoxShape(box.Size, box.X);
  // The new shape has to be set first, since TopAnchoredY subtracts the box's height.
  dialogue->SetAnchoredY(dialogue->TopAnchoredY(box.Top));
  dialogue->Show(text, false);
}

void TutorialManager::ShowAimHints() {
  ShowAttackDialogue(_s.AttackAimDialogueY, _s.AttackAimText);
  if (TutorialHandIcon* hand = _s.HandIcon.Get()) {
    // The end is an offset from the start, so the drag keeps its direction and length wherever the
    // cannon is.
    Engine::Vector2 start = CannonAimHandStart();
    hand->ShowDragAnimation(start, start + _s.CannonAimDragOffset);
  }
}

bool TutorialManager::PlayerIsAiming() const {
  const Combat::CannonAimController* aim = _s.CannonAim.Get();
  return aim && aim->IsAiming();
}

// Without a match camera the answer is yes, so that AttackStep's wait for the view can't hang on
// it.
bool TutorialManager::ViewIsThePlayers() const {
  const Gameplay::MatchCamera* camera = _s.MatchCamera.Get();
  return !camera || camera->Mode() == Gameplay::MatchCamera::CameraMode::PlayerControl;
}

void TutorialManager::HideHints() {
  if (TutorialHandIcon* hand = _s.HandIcon.Get()) hand->Hide();
  if (TutorialDialogue* dialogue = _s.Dialogue.Get()) dialogue->Hide();
}

// The list can hold handles whose card is gone, so its length alone doesn't prove that there is a
// card.
bool TutorialManager::HandHasCards() const {
  const Gameplay::BattleDeckUI* ui = _s.DeckUI.Get();
  if (!ui) return false;
  for (const auto& card : ui->SpawnedCards())
    if (card.Get()) return true;
  return false;
}

// Turns the card's screen centre into the space of the hand's parent, where hand positions are
// measured. If the hand, card or a rectangle is lacking, it returns before touching the caller's
// value, which AttackStep uses to keep its tuned position.
bool TutorialManager::FirstCardLocal(Engine::Vector2& local) const {
  TutorialHandIcon* hand = _s.HandIcon.Get();
  Gameplay::BattleDeckUI* ui = _s.DeckUI.Get();
  if (!hand || !ui || !hand->Icon()) return false;
  Gameplay::BattleCardUI* first = nullptr;
  for (const auto& card : ui->SpawnedCards())
    if ((first = card.Get())) break;
  auto* cardRect = first ? first->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
  Engine::Transform* parent = hand->Icon()->GetTransform().Parent();
  auto* parentRect = parent ? parent->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
  if (!cardRect || !parentRect) return false;
  return Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, cardRect->ScreenRect().Center(),
                                                                          nullptr, local);
}

void TutorialManager::PointAtFirstCard() {
  TutorialHandIcon* hand = _s.HandIcon.Get();
  Engine::Vector2 local;
  if (!hand || !FirstCardLocal(local)) return;
  // The drag ends on the first free ground cell, as the camera shows it, when there is one.
  Engine::Vector2 end = local + _s.HandDragOffset;
  if (const Building::GridManager* grid = _s.Grid.Get()) {
    // Searches row 0 from x = 0 upwards: with cells 0 and 1 occupied the drag ends on cell 2. If
    // the whole row is taken, the end stays at the tuned offset from the card.
    for (int x = 0; x < grid->Width(); ++x) {
      if (grid->IsCellOccupied({x, 0})) continue;
      HandLocalOf(grid->GridToWorld({x, 0}), end);
      break;
    }
  }
  hand->ShowDragAnimation(local, end);
}

// Goes from the world through the main camera to the screen, then into the hand's parent. Without
// a camera or parent it returns false with the caller's value unchanged, so callers set a fallback
// first and may ignore the result.
bool TutorialManager::HandLocalOf(Engine::Vector2 world, Engine::Vector2& local) const {
  TutorialHandIcon* hand = _s.HandIcon.Get();
  Engine::Camera* camera = Engine::Camera::Main();
  Engine::Transform* parent = hand && hand->Icon() ? hand->Icon()->GetTransform().Parent() : nullptr;
  auto* parentRect = parent ? parent->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
  if (!camera || !parentRect) return false;
  Engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  return Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, {screen.x, screen.y}, nullptr,
                                                                          local);
}

Engine::Vector2 TutorialManager::CannonAimHandStart() const {
  // Where the camera put the cannon, when it can be told; else the tuned place.
  Combat::CannonController* cannon = _s.CannonController.Get();
  Engine::Vector2 local = _s.CannonAimHandStart;
  if (_s.HandFollowsCannon && cannon) HandLocalOf(cannon->GetGameObject().GetTransform().Position(), local);
  return local;
}

Engine::Sequence TutorialManager::Flow() {
  co_await Engine::NextFrame();
  // The first match has no time limit, and shows none counting down from the first word on:
  // the player learns at their own pace.
  if (Gameplay::MatchTimerController* timer = _s.MatchTimer.Get()) timer->SwitchOff();
  if (Engine::CanvasGroup* guide = _s.CameraGuide.Get()) {
    guide->SetAlpha(0);
    guide->GetGameObject().SetActive(false);
  }
  if (Gameplay::MatchManager* match = _s.MatchManager.Get()) {
    _matchSubscriptions.Add(match->OnMatchOver(), [this](bool won) { HandleMatchOver(won); });
  }
  Combat::KingTarget* king = Combat::KingTarget::PlayerKing();
  if (Combat::UnitHealth* health = king ? king->GetGameObject().GetComponent<Combat::UnitHealth>() : nullptr) {
    _playerKingHealth = Engine::Handle<Combat::UnitHealth>(health);
    _matchSubscriptions.Add(health->OnDamaged(), [this](float, float) { HandlePlayerKingDamaged(); });
  }
  // Set before the opening delay, so that the deck stays hidden and the turn timer paused until
  // DefenseStep releases the guard.
  _guardState = TutorialGuardState::DefenseGuard;
  co_await Engine::WaitSeconds(_s.OpeningDelay);

  co_await OpeningStep();
  co_await DefenseStep();
  co_await AttackStep();
  co_await CameraGuideStep();
  _finished = true;
}

Engine::Sequence TutorialManager::OpeningStep() {
  // Cleared before the box opens, so that only a tap on these words counts.
  _skipPressed = false;
  if (TutorialDialogue* dialogue = _s.Dialogue.Get()) {
    _stepWatch = Engine::Subscription(dialogue->OnSkipped(), [this] { _skipPressed = true; });
  }
  ShowDialogue(_s.OpeningDialogueY, _s.OpeningText, true);
  co_await Engine::WaitUntil([this] { return _skipPressed; });
  _stepWatch.Reset();
  if (TutorialDialogue* dialogue = _s.Dialogue.Get()) dialogue->Hide();
  co_await Engine::WaitSeconds(HINT_GAP);

  if (Gameplay::MatchCamera* camera = _s.MatchCamera.Get()) camera->SkipOpening();
  PauseTurnTimer();
  co_await Engine::NextFrame();
}

Engine::Sequence TutorialManager::DefenseStep() {
  // From here LateUpdate no longer repeats the pause; this step resumes the timer only after the
  // player has used a card.
  ReleaseGuard();
  co_await Engine::WaitSeconds(_s.DeckShowDelay);
  if (HandHasCards()) PointAtFirstCard();
  ShowDialogue(_s.DefenseDialogueY, _s.DefenseText, false);
  _cardUsed = false;
  if (Gameplay::BattleDeckManager* deck = _s.DeckManager.Get()) {
    _stepWatch = Engine::Subscription(deck->OnCardUsed(), [this](int) { _cardUsed = true; });
  }
  co_await Engine::WaitUntil([this] { return _cardUsed; });
  _stepWatch.Reset();
  HideHints();
  ResumeTurnTimer();

  // Nothing is awaited between resuming the timer and subscribing below, so the attack phase can't
  // begin unnoticed in a later frame.
  _attackPhaseStarted = false;
  if (Gameplay::MatchManager* match = _s.MatchManager.Get()) {
    _stepWatch = Engine::Subscription(match->OnPhaseStarted(), [this](Gameplay::MatchPhase p) {
      if (p == Gameplay::MatchPhase::PlayerAttack) _attackPhaseStarted = true;
    });
  }
  co_await Engine::WaitUntil([this] { return _attackPhaseStarted; });
  _stepWatch.Reset();
}

Engine::Sequence TutorialManager::AttackStep() {
  // This guard holds and hides the timer but leaves the deck alone, as the player has to pick a
  // card from it.
  _guardState = TutorialGuardState::AttackGuard;
  // The hint points at a card, so it waits for the hand to be up as well as dealt.
  if (_s.DeckUI.Get()) {
    co_await Engine::WaitUntil([this] {
      Gameplay::BattleDeckUI* ui = _s.DeckUI.Get();
      // A deck UI that disappears during the wait ends it too.
      return !ui || (HandHasCards() && ui->IsDeckVisible());
    });
  }
  co_await Engine::WaitSeconds(SETTLE);

  if (TutorialHandIcon* hand = _s.HandIcon.Get()) {
    // On the first card where the hand shows it, else the tuned place.
    Engine::Vector2 at = _s.AttackCardHandPos;
    FirstCardLocal(at);
    hand->ShowTapAnimation(at);
  }
  ShowAttackDialogue(_s.AttackChooseDialogueY, _s.AttackChooseText);
  _attackCardUsed = false;
  if (Gameplay::BattleDeckManager* deck = _s.DeckManager.Get()) {
    _stepWatch = Engine::Subscription(deck->OnCardUsed(), [this](int) { _attackCardUsed = true; });
  }
  co_await Engine::WaitUntil([this] { return _attackCardUsed; });
  _stepWatch.Reset();
  HideHints();
  co_await Engine::WaitSeconds(SETTLE);

  // One subscription covers every round of the loop below, so a shot is noticed in whichever wait
  // it comes.
  _cannonFired = false;
  if (Combat::CannonController* cannon = _s.CannonController.Get()) {
    _stepWatch = Engine::Subscription(cannon->OnUnitsFired(), [this](const Meta::CardData*, int) { _cannonFired = true; });
  }
  // The finger on the cannon is doing what the hints say, and the arc it draws is what the
  // player must see: the hints step aside for the drag. A drag let go unfired brings them
  // back once the view is on the cannon again, where the hand starts.
  for (;;) {
    // For example, a drag begins and the hints hide; it is let go unfired while the camera is
    // elsewhere, so the second wait goes on until the view is back, and the hints show again. Had
    // it fired, the loop would have ended there.
    ShowAimHints();
    co_await Engine::WaitUntil([this] { return _cannonFired || PlayerIsAiming(); });
    // The shot is checked before anything else, since firing and aiming may both end the same
    // wait.
    if (_cannonFired) break;
    HideHints();
    co_await Engine::WaitUntil([this] { return _cannonFired || (!PlayerIsAiming() && ViewIsThePlayers()); });
    if (_cannonFired) break;
  }
  _stepWatch.Reset();
  // Needed for a shot that ended the first wait, which leaves with the hints still up.
  HideHints();

  // The guided turn stays held to its end: the view follows the shot to the enemy's castle
  // and rests there, and a new player watching that first landing would otherwise lose the
  // moves left to the turn timer. The guard lets go once the turn is over.
  _defensePhaseStarted = false;
  if (Gameplay::MatchManager* match = _s.MatchManager.Get()) {
    _stepWatch = Engine::Subscription(match->OnPhaseStarted(), [this](Gameplay::MatchPhase p) {
      // Any phase but the player's attack lets the guard go, while only the player's defense ends
      // the step. If another phase comes in between, the guard is already off and the step waits
      // on. The state is tested so that only the attack's own guard is lifted.
      if (p != Gameplay::MatchPhase::PlayerAttack && _guardState == TutorialGuardState::AttackGuard)
        _guardState = TutorialGuardState::Inactive;
      if (p == Gameplay::MatchPhase::PlayerDefense) _defensePhaseStarted = true;
    });
  } else {
    ResumeTurnTimer();
    _guardState = TutorialGuardState::Inactive;
  }
  co_await Engine::WaitUntil([this] { return _defensePhaseStarted; });
  _stepWatch.Reset();
}

Engine::Sequence TutorialManager::CameraGuideStep() {
  // The guard returns so that the deck stays down and the turn timer paused while the guide is up.
  _guardState = TutorialGuardState::DefenseGuard;
  co_await Engine::WaitSeconds(SETTLE);
  Engine::CanvasGroup* guide = _s.CameraGuide.Get();
  if (guide) {
    guide->GetGameObject().SetActive(true);
    guide->SetAlpha(0);
    // While the guide is up it takes the touches, so the tap that closes it doesn't also press
    // what lies beneath.
    guide->SetBlocksRaycasts(true);
    _guideFade = Engine::UITweens::Fade(*guide, 1, _s.CameraGuideFadeIn);
  }
  // Taps count only after this delay, so one left over from play can't close the guide before it
  // has been seen.
  co_await Engine::WaitSeconds(_s.CameraGuideDelay);
  co_await Engine::WaitUntil([] { return TapBeganThisFrame(); });
  // Looked up again after each wait, because the guide may have been destroyed meanwhile and the
  // old pointer would dangle.
  if ((guide = _s.CameraGuide.Get())) {
    // Touches pass through from here on, so the fading guide doesn't hold up play.
    guide->SetBlocksRaycasts(false);
    _guideFade = Engine::UITweens::Fade(*guide, 0, _s.CameraGuideFadeOut);
    co_await Engine::WaitSeconds(_s.CameraGuideFadeOut);
    if ((guide = _s.CameraGuide.Get())) guide->GetGameObject().SetActive(false);
  }
  // The guard goes before the timer resumes; the other way round, a guard still on would pause it
  // again in LateUpdate.
  ReleaseGuard();
  ResumeTurnTimer();
}

// Runs after each hit and gives back just what is missing to the floor, a share of the maximum.
// With a share of 0.2 and 1000 maximum health the floor is 200: a king at 150 is healed by 50, one
// at 300 not at all.
void TutorialManager::HandlePlayerKingDamaged() {
  Combat::UnitHealth* king = _playerKingHealth.Get();
  if (!king) return;
  float floor = _s.KingMinHP * king->MaxHP();
  if (king->CurrentHP() < floor) king->Heal(floor - king->CurrentHP());
}

void TutorialManager::HandleMatchOver(bool playerWon) {
  // The king's damage callback is in the same set, so his minimum health ends with the match as
  // well.
  _matchSubscriptions.Clear();
  // A lost match saves nothing. A win counts even if Flow hasn't reached its last step, since
  // _finished isn't asked.
  if (!playerWon) return;
  Player::PlayerProgressManager* progress = Player::PlayerProgressManager::Instance();
  if (!progress) return;
  // Has to come before Save, so that the saved record holds the completed part.
  progress->Progress().SetTutorialPartOneComplete(true);
  progress->Save();
}

}  // namespace Project::Tutorial
