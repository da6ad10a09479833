#pragma once
// How the menu's sections open (a "SectionUnlockConfig" record of data/sections.json): the
// timings of the full-screen celebration of a newly unlocked section, its sounds, and how
// the tab buttons animate and how long a locked tab's message stays. Every member is optional.
#include "engine/store/config_database.h"
#include "engine/store/config_ref.h"
#include "game/audio/music_track.h"
#include "game/audio/sfx_clip.h"

namespace Project {

class SectionUnlockConfig {
 public:
  float _frameSlideInDuration = 0.6f;
  float _iconDropDuration = 0.5f;
  float _titleDelayAfterIcon = 0.3f;   ///< After the frames, before the title drops.
  float _titleDropDuration = 0.4f;
  float _closeButtonDelay = 0.5f;      ///< After everything has landed, before the close button shows.
  float _closeButtonFadeDuration = 0.4f;
  float _vfxRotationSpeed = 90;        ///< Degrees per second of the glow behind the icon.
  float _iconBreatheScale = 1.08f;     ///< Peak scale of the icon's pulse.
  float _iconBreatheDuration = 1.2f;   ///< Seconds of one pulse up and down.
  float _loopMusicFadeIn = 0.5f;
  float _loopMusicFadeOut = 0.3f;
  Engine::ConfigRef<MusicTrack> _unlockLoopMusic;
  Engine::ConfigRef<SFXClip> _unlockIntroSfx;
  float _tabAnimationDuration = 0.2f;  ///< Seconds of a tab button's change of state.
  float _tabScaleFrom = 0.85f;         ///< Scale a tab's new state pops in from.
  float _lockMessageDuration = 2;      ///< Seconds a locked tab's message stays fully shown.

  ENGINE_CONFIG_RECORD(SectionUnlockConfig, "SectionUnlockConfig", ENGINE_RANGE(_frameSlideInDuration, 0, 10),
                       ENGINE_RANGE(_iconDropDuration, 0, 10), ENGINE_RANGE(_titleDelayAfterIcon, 0, 10),
                       ENGINE_RANGE(_titleDropDuration, 0, 10), ENGINE_RANGE(_closeButtonDelay, 0, 10),
                       ENGINE_RANGE(_closeButtonFadeDuration, 0, 10), ENGINE_RANGE(_vfxRotationSpeed, 1, 3600),
                       ENGINE_RANGE(_iconBreatheScale, 0.5, 3), ENGINE_RANGE(_iconBreatheDuration, 0.05, 10),
                       ENGINE_RANGE(_loopMusicFadeIn, 0, 10), ENGINE_RANGE(_loopMusicFadeOut, 0, 10),
                       (_unlockLoopMusic), (_unlockIntroSfx), ENGINE_RANGE(_tabAnimationDuration, 0, 5),
                       ENGINE_RANGE(_tabScaleFrom, 0, 2), ENGINE_RANGE(_lockMessageDuration, 0, 30));

  /// The record named "Default", else the first loaded one, else the built-in values.
  static const SectionUnlockConfig& Get();
};

}  // namespace Project
