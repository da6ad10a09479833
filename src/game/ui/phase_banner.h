#pragma once
// The banner that names each phase as it starts ("YOUR DEFENSE", "ENEMY ATTACK"): it pops
// in over the battlefield on the side's colour, stays a moment and fades away. It never
// takes a touch, and it clears at once when the match is over.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "game/core/match_phase.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Text;
}  // namespace Engine

namespace Project::Gameplay {
class MatchManager;
}

namespace Project::UI {

struct PhaseBannerSettings {
  /// The phase cycle; its instance at start when empty.
  Engine::Handle<Gameplay::MatchManager> MatchManager;
  Engine::Handle<Engine::CanvasGroup> Group;  ///< Fades the whole banner; on the banner's root.
  Engine::Handle<Engine::Text> Label;
  Engine::Handle<Engine::Graphic> Ribbon;     ///< Takes the side's colour.
  Engine::Color PlayerColor = Engine::Color::Hex(0x2F6FD6);
  Engine::Color EnemyColor = Engine::Color::Hex(0xC8382C);
  float FadeIn = 0.25f;
  float Hold = 1.3f;
  float FadeOut = 0.35f;
};

class PhaseBanner : public Engine::Component {
 public:
  explicit PhaseBanner(const PhaseBannerSettings& settings = {});
  PhaseBanner(const PhaseBanner&) = delete;

  /// "YOUR DEFENSE", "ENEMY DEFENSE", "YOUR ATTACK" or "ENEMY ATTACK".
  static const char* TextFor(Gameplay::MatchPhase phase);

  /// Shows the banner for the phase (the phase cycle's start of a phase calls this).
  void Show(Gameplay::MatchPhase phase);
  /// Clears the banner at once.
  void Hide();
  /// True from Show until the banner has faded out.
  bool IsShowing() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();

  Engine::Handle<Gameplay::MatchManager> _matchManager;
  Engine::Handle<Engine::CanvasGroup> _group;
  Engine::Handle<Engine::Text> _label;
  Engine::Handle<Engine::Graphic> _ribbon;
  Engine::Color _playerColor;
  Engine::Color _enemyColor;
  float _fadeIn;
  float _hold;
  float _fadeOut;
  Engine::TweenHandle _animation;
  Engine::Handle<Gameplay::MatchManager> _subscribed;
};

}  // namespace Project::UI
