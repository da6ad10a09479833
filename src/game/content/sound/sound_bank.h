#pragma once
// The game's sounds and music, synthesised on first request and kept for the
// run: "click", "cannon_shot", "impact", "coin", "tick", "whoosh", "explosion",
// "hit", "death", "build_place", "win", "lose", "warning", and the looping
// tracks "music_menu" and "music_battle".
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Project::Content {

class SoundBank {
 public:
  /// The named clip, made once; null with a warning for an unknown name. A clip being made
  /// ahead is waited for.
  static Engine::AudioClipRef Get(std::string_view name);
  /// Starts making the named clips on threads of their own, so that a later Get finds them made.
  /// The windowed game has its music made while its window opens. Unknown names are left to Get.
  static void MakeAhead(const std::vector<std::string_view>& names);
  /// Headless runs hear nothing. While silent, Get hands out clips of the usual lengths (a sound
  /// plays as long as ever) that hold silence and are made without synthesis. Silent and
  /// audible clips are kept apart: switching back hands out audible ones.
  static void SetSilent(bool silent);
  /// True for a name Get can make.
  static bool Has(std::string_view name);
  /// Every name Get can make, effects first, then music.
  static const std::vector<std::string_view>& Names();
  /// Sample rate of every generated clip.
  static constexpr int SAMPLE_RATE = 44100;
};

}  // namespace Project::Content
