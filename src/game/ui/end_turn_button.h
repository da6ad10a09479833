#pragma once
// The DONE button in the hand's header: the player ends a defense turn before its moves or
// its time run out, say when the grid has no cell left for any card. It shows only while
// the player's defense phase runs and is not already ending.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class CanvasGroup;
}

namespace Project::Gameplay {
class MatchManager;
}

namespace Project::UI {

class EndTurnButton : public Engine::Component {
 public:
  /// `match`: the phase cycle to end the turn of; its instance, once there is one, when empty.
  explicit EndTurnButton(Engine::Handle<Gameplay::MatchManager> match = {}) : _match(match) {}
  /// Shown: opaque, takes input and is interactable.
  bool IsShown() const;
  /// What a press does: ends the player's defense phase now if it may end. False otherwise.
  bool EndTurn();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Gameplay::MatchManager* Match();
  void SetShown(bool shown);

  Engine::Handle<Gameplay::MatchManager> _match;
  Engine::Handle<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Project::UI
