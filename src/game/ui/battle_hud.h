#pragma once
// The battle screen, built in code over the battlefield: both Kings' hit-point bars and the
// match timer along the top, the turn timer under them, the phase banner across the middle,
// the hand of cards with its move counter at the bottom, and the result popup above it all.
// The scene creates the timers and the phase cycle around the pieces this returns.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/ui/text.h"
#include "game/gameplay/battle_deck_ui.h"
#include "game/ui/match_result_popup.h"

namespace Project::Gameplay {
class BattleDeckManager;
class MatchManager;
class MatchTimerController;
}  // namespace Project::Gameplay
namespace Project::Meta {
class CardMetaConfig;
}
namespace Project::Combat {
class AimCameraZoom;
class CannonAimController;
class CannonController;
class KingAttackWarning;
}  // namespace Project::Combat

namespace Project::UI {

class EndTurnButton;
class KingHealthBar;
class PhaseBanner;
class BattleHudConfig;
class ShutterController;

/// What the battle screen listens to. Every reference is optional.
struct BattleHudRefs {
  /// The battle hand the cards play into; its instance at start when empty.
  Engine::Handle<Gameplay::BattleDeckManager> DeckManager;
  /// Tier backgrounds of the cards; the loaded catalogue when null.
  const Meta::CardMetaConfig* CardMetaConfig = nullptr;
  /// The phase cycle the banner follows; its instance at start when empty.
  Engine::Handle<Gameplay::MatchManager> MatchManager;
  /// Lets the result popup tell a timed-out match; found at start when empty.
  Engine::Handle<Gameplay::MatchTimerController> MatchTimer;
  /// Closed by the result popup before the way back to the menu; none: straight back.
  Engine::Handle<ShutterController> Shutters;
  /// Timings; BattleHudConfig::Get() when null.
  const BattleHudConfig* Config = nullptr;
  /// The player's cannon, its aiming and the aim zoom: the loaded-cannon hint and the zoom
  /// button follow them; without a cannon neither is built.
  Engine::Handle<Combat::CannonController> PlayerCannon;
  Engine::Handle<Combat::CannonAimController> PlayerAim;
  Engine::Handle<Combat::AimCameraZoom> AimCameraZoom;
  /// The opponent's name; empty: the one matchmaking found, else one of the bot names.
  std::string OpponentName;
  /// Whether the hand offers DONE, to end a defense turn early (not while a guide leads).
  bool OfferEndTurn = true;
};

/// The pieces the scene wires to the match services; the hand view and the popup convert to
/// the phase cycle's and the match result's handles.
struct BattleHudParts {
  Engine::Handle<Engine::GameObject> Canvas;
  Engine::Handle<Engine::Text> TurnTimerText;      ///< "TurnTitle_Value"
  Engine::Handle<Engine::GameObject> TurnTimerRoot;
  Engine::Handle<Engine::Text> MatchTimerText;     ///< "MatchTimer_Value"
  Engine::Handle<Engine::GameObject> MatchTimerRoot;
  Engine::Handle<Gameplay::BattleDeckUI> HandView;
  Engine::Handle<Engine::Text> MoveCounterText;    ///< "MoveCounter_Value"
  Engine::Handle<MatchResultPopup> ResultPopup;
  Engine::Handle<UI::PhaseBanner> Banner;
  Engine::Handle<KingHealthBar> PlayerKingBar;
  Engine::Handle<KingHealthBar> EnemyKingBar;
  Engine::Handle<Engine::Text> PlayerNameText;
  Engine::Handle<Engine::Text> EnemyNameText;
  Engine::Handle<Combat::KingAttackWarning> KingWarning;
  Engine::Handle<Engine::GameObject> LoadedHint;
  Engine::Handle<Engine::GameObject> ZoomButton;
  Engine::Handle<EndTurnButton> EndTurn;
  /// Share of the screen's height the shown hand covers (portrait 9:16): the camera keeps the
  /// player's grid above it during the defense phase.
  float BottomCover = 0;
};

/// Builds the whole battle screen into the current scene.
BattleHudParts BuildBattleHud(const BattleHudRefs& refs);

/// The card view the hand deals: frame by tier, icon, name, level, units or hit points.
Engine::PrefabRef BuildBattleCardTemplate();

}  // namespace Project::UI
