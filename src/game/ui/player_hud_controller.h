#pragma once
// The two names on the battle screen: the player's battle id (following renames) and the
// opponent's, as matchmaking announced it or else one of the usual bot names.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Text;
}

namespace Project::Gameplay {

struct PlayerHUDSettings {
  Engine::Handle<Engine::Text> PlayerIdText;
  Engine::Handle<Engine::Text> EnemyIdText;
  /// The opponent matchmaking found; empty picks one of BotUsernames.
  std::string OpponentName;
  bool EnableDebugLogs = false;
};

class PlayerHUDController : public Engine::Component {
 public:
  /// The names opponents go by: matchmaking's list from data, else the shipped forty.
  static const std::vector<std::string>& BotUsernames();

  explicit PlayerHUDController(const PlayerHUDSettings& settings = {}) : _s(settings) {}

  const std::string& ResolvedEnemyName() const { return _resolvedEnemyName; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LogInfo(const std::string& message) const;
  void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value);

  PlayerHUDSettings _s;
  std::string _resolvedEnemyName;
  bool _subscribed = false;
  float _playerNameSize = 44;  ///< Each label's own size, the largest a name is drawn at.
  float _enemyNameSize = 44;
};

}  // namespace Project::Gameplay
