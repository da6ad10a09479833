#pragma once
// Tells the player what the cannon holds once the hand has slid away to make room for
// aiming: the loaded card's picture and name, and how to shoot. A drag pointing backward says,
// while it is held, that letting go cancels it, and says so again once it has.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/cannon_state.h"

namespace Engine {
class CanvasGroup;
class Text;
class UIImage;
}  // namespace Engine

namespace Project::Combat {
class CannonAimController;
class CannonController;
}  // namespace Project::Combat

namespace Project::UI {

struct LoadedCannonHintSettings {
  Engine::Handle<Combat::CannonController> Cannon;
  Engine::Handle<Combat::CannonAimController> Aim;  ///< Optional: the cancel notice needs it.
  Engine::Handle<Engine::UIImage> Icon;
  Engine::Handle<Engine::Text> Title;
  Engine::Handle<Engine::Text> Help;
};

class LoadedCannonHint : public Engine::Component {
 public:
  static constexpr const char* HOW_TO_AIM = "Drag from the cannon toward the enemy, or pull back behind it";
  static constexpr const char* CANCELLED = "Cancelled: drag toward the enemy to shoot";
  static constexpr const char* LET_GO_CANCELS = "Let go to cancel: drag toward the enemy to shoot";

  explicit LoadedCannonHint(const LoadedCannonHintSettings& settings = {}) : _s(settings) {}

  bool IsShown() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleState(Combat::CannonState state);
  void HandleAim();
  /// Shows the strip for the loaded card with `help` under its name.
  void ShowLoaded(const char* help);
  void Show(bool shown);

  LoadedCannonHintSettings _s;
  Engine::Handle<Engine::CanvasGroup> _group;
  bool _cancelled = false;
};

}  // namespace Project::UI
