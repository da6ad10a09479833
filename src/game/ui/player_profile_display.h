#pragma once
// Keeps the menu's coin, gem, battle-id and level texts in step with the player's profile
// (any number of each, possibly on different screens). The currency animation can tell it
// to hold still while the icons fly, then to refresh.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Engine {
class Text;
}

namespace Project::UI {

struct PlayerProfileDisplaySettings {
  std::vector<Engine::Handle<Engine::Text>> CoinValueTexts, GemValueTexts, UsernameTexts, LevelValueTexts;
  bool UseCompactNumbers = true;
};

class PlayerProfileDisplay : public Engine::Component {
 public:
  explicit PlayerProfileDisplay(PlayerProfileDisplaySettings settings = {});

  bool SuppressUpdates() const { return _suppressUpdates; }
  void SetSuppressUpdates(bool suppress) { _suppressUpdates = suppress; }
  void RefreshAll();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void RefreshCoins();
  void RefreshGems();
  void RefreshName();
  void RefreshLevel();

  PlayerProfileDisplaySettings _s;
  bool _suppressUpdates = false;
  bool _started = false;
  Engine::SubscriptionSet _profileEvents;
};

}  // namespace Project::UI
