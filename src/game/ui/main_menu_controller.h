#pragma once
// The main menu screen: the player's name, level and purses, and the button that
// starts a battle. Refreshes when the profile changes.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Engine {
class Text;
}

namespace Project::UI {

class MainMenuController : public Engine::Component {
 public:
  /// Scene the Play button loads.
  std::string _battleScene = "Desert Lands";

  /// Starts the battle (the Play button calls this).
  void Play();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Build();
  void Refresh();

  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::Text> _coinsText;
  Engine::Handle<Engine::Text> _gemsText;
  Engine::SubscriptionSet _subscriptions;
  bool _starting = false;
};

}  // namespace Project::UI
