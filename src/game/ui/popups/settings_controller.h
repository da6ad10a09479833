#pragma once
// Opens and closes the settings panel (the music and sound sliders) with the popups'
// fade-and-scale animation. The open button may sit on another screen.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/ui/popups/popup_animation.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Project {

struct SettingsControllerSettings {
  Engine::Handle<Engine::Button> OpenButton;
  Engine::Handle<Engine::Button> CloseButton;
  /// The panel that scales; empty: the controller's own object.
  Engine::Handle<Engine::GameObject> SettingsPanel;
  PopupAnimationSettings Animation;
};

class SettingsController : public Engine::Component {
 public:
  explicit SettingsController(const SettingsControllerSettings& settings = {})
      : _s(settings), _animation(settings.Animation) {}

  void Open();
  void Close();
  void Toggle() { _isOpen ? Close() : Open(); }
  bool IsOpen() const { return _isOpen; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void EnsureInitialized();

  SettingsControllerSettings _s;
  PopupAnimation _animation;
  Engine::SubscriptionSet _subscriptions;
  bool _isOpen = false;
  bool _isInitialized = false;
};

}  // namespace Project
