#pragma once
// What the main menu's full-screen reward popups (chest opening, level-up) do around
// themselves: hide the menu and its navigation bar while they show, quiet the menu's
// music for their own loop, and give both back when they close.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Project {
class MusicTrack;
}

namespace Project::UI {

class RewardPopupStage {
 public:
  /// Fade of the menu music as a popup opens.
  static constexpr float MENU_MUSIC_FADE_OUT = 0.3f;

  std::vector<Engine::Handle<Engine::GameObject>> MainMenuObjects;
  Engine::Handle<Engine::GameObject> NavigationBar;

  /// Hides the menu, remembers the playing track and fades it out.
  void Enter();
  /// Starts the popup's own loop (when set and a music manager exists).
  static void PlayLoop(const MusicTrack* track, float fadeIn);
  /// Stops any music at once, shows again what of the menu showed at Enter (all of it without
  /// an Enter) and resumes the remembered track.
  void Leave(float resumeFadeIn);

 private:
  void ShowMenu(bool shown);

  std::vector<Engine::Handle<Engine::GameObject>> _shownBefore;
  bool _entered = false;
  const MusicTrack* _previousTrack = nullptr;
  bool _wasMusicPlaying = false;
};

}  // namespace Project::UI
