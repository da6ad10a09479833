#pragma once
// Keeps the battle in view on a narrow portrait screen: frames the side whose turn it
// is, follows the shot while units fly and the front line while they march. Stands
// aside for a while whenever the player pans, pinches or aims.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/core/match_phase.h"

namespace Project::Gameplay {
class CameraController;
class MatchManager;
}  // namespace Project::Gameplay

namespace Project::Scenes {

struct BattleCameraDirectorSettings {
  Engine::Handle<Gameplay::CameraController> Camera;
  float PlayerSideX = -8;      ///< Camera x that frames the player's castle and grid.
  float EnemySideX = 8;
  float CameraY = 4;
  float FollowLead = 1.5f;     ///< How far ahead of the leading unit the camera looks.
  float HandsOffSeconds = 3;   ///< After the player touches the camera, it is theirs this long.
};

class BattleCameraDirector : public Engine::Component {
 public:
  explicit BattleCameraDirector(const BattleCameraDirectorSettings& s = {}) : _settings(s) {}

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  /// x of the unit furthest into enemy ground for the attacking side, if any unit moves.
  bool FindAction(float& x) const;

  BattleCameraDirectorSettings _settings;
  Engine::Handle<Gameplay::MatchManager> _match;
  Gameplay::MatchPhase _phase = Gameplay::MatchPhase::PlayerDefense;
  float _handsOff = 0;
};

}  // namespace Project::Scenes
