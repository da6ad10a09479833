/*
 * Shows the button while the match lets the player end the defense early, asking again on every
 * update. A press goes through EndTurn, which hides the button at once on success instead of
 * waiting for the next update.
 */
#include "game/ui/end_turn_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/match/match_manager.h"

namespace Project::UI {

void EndTurnButton::Awake() {
  _canvasGroup = GetGameObject().GetOrAddComponent<Engine::CanvasGroup>();
  SetShown(false);
  if (Engine::Button* button = GetGameObject().GetComponent<Engine::Button>()) button->OnClick().Add([this] { EndTurn(); }, this);
}

void EndTurnButton::Update() {
  const Gameplay::MatchManager* match = Match();
  SetShown(match && match->CanEndPlayerDefenseEarly());
}

bool EndTurnButton::EndTurn() {
  Gameplay::MatchManager* match = Match();
  // The match has the last word: if it refuses, the button's state is left to Update.
  if (!match || !match->EndPlayerDefenseEarly()) return false;
  SetShown(false);
  return true;
}

Gameplay::MatchManager* EndTurnButton::Match() {
  // The screen is built before the phase cycle it serves.
  if (!_match) _match = Gameplay::MatchManager::InstanceIfAny();
  return _match.Get();
}

void EndTurnButton::SetShown(bool shown) {
  if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetShown(shown);
}

bool EndTurnButton::IsShown() const {
  // Without a canvas group the button counts as hidden.
  const Engine::CanvasGroup* group = _canvasGroup.Get();
  return group && group->IsShown();
}

}  // namespace Project::UI
