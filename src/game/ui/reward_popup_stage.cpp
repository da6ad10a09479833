/*
 * Saves which menu objects are active and what music plays, then clears the way for a popup and
 * later restores both. Enter and Leave form a pair around the popup, with PlayLoop in between. A
 * second Enter before Leave would record the already hidden menu as having nothing to show.
 */
#include "game/ui/reward_popup_stage.h"

#include "game/audio/music_manager.h"

namespace Project::UI {

void RewardPopupStage::ShowMenu(bool shown) {
  for (const auto& h : MainMenuObjects)
    if (Engine::GameObject* go = h.Get()) go->SetActive(shown);
  if (Engine::GameObject* nav = NavigationBar.Get()) nav->SetActive(shown);
}

void RewardPopupStage::Enter() {
  // Only what showed comes back: a tab that was not selected stays hidden behind the popup
  // and after it.
  _shownBefore.clear();
  for (const auto& h : MainMenuObjects)
    if (Engine::GameObject* go = h.Get(); go && go->ActiveSelf()) _shownBefore.push_back(h);
  if (Engine::GameObject* nav = NavigationBar.Get(); nav && nav->ActiveSelf()) _shownBefore.push_back(NavigationBar);
  _entered = true;
  ShowMenu(false);
  if (MusicManager* music = MusicManager::InstanceIfAny()) {
    // The state and track are read before Stop, so that they describe the menu's music and not the
    // silence after it.
    _wasMusicPlaying = music->IsPlaying();
    _previousTrack = music->CurrentTrack();
    if (_wasMusicPlaying) music->Stop(MENU_MUSIC_FADE_OUT);
  }
}

void RewardPopupStage::PlayLoop(const MusicTrack* track, float fadeIn) {
  if (MusicManager* music = MusicManager::InstanceIfAny(); music && track) music->Play(track, fadeIn);
}

void RewardPopupStage::Leave(float resumeFadeIn) {
  MusicManager* music = MusicManager::InstanceIfAny();
  // Ends the popup's loop without a fade before the remembered track starts below.
  if (music && music->IsPlaying()) music->Stop(0);
  if (_entered) {
    for (const auto& h : _shownBefore)
      if (Engine::GameObject* go = h.Get()) go->SetActive(true);
  } else {
    // Without an Enter nothing was recorded, so the whole menu is shown.
    ShowMenu(true);
  }
  _entered = false;
  _shownBefore.clear();
  if (music && _wasMusicPlaying && _previousTrack) music->Play(_previousTrack, resumeFadeIn);
  _wasMusicPlaying = false;
  _previousTrack = nullptr;
}

}  // namespace Project::UI
