/*
 * Plays one clip at a time on its object, without blending. Starting a clip hands it to the player
 * and sets `_playing`; the per-frame update then advances the player, applies the sampled pose at
 * full weight and sends the events that were passed. A Play call that finds no clip leaves the
 * current playback untouched.
 */
#include "engine/render/animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {

Animation::Animation(const Animation& other)
    : Component(other), _clips(other._clips), _default(other._default), _playAutomatically(other._playAutomatically) {}

void Animation::AddClip(AnimationClipRef clip) {
  if (!clip) return;
  if (!_default) _default = clip;
  _clips.push_back(std::move(clip));
}

void Animation::SetDefaultClip(AnimationClipRef clip) {
  if (clip && std::find(_clips.begin(), _clips.end(), clip) == _clips.end()) _clips.push_back(clip);
  _default = std::move(clip);
}

bool Animation::Play() {
  if (!_default) {
    Log::Warning("Animation", "No default clip to play on '" + GetGameObject().Name() + "'");
    return false;
  }
  _player.Start(_default);
  _playing = true;
  return true;
}

bool Animation::Play(std::string_view clipName) {
  for (const auto& c : _clips) {
    if (c->Name() == clipName) {
      _player.Start(c);
      _playing = true;
      return true;
    }
  }
  Log::Warning("Animation", "Clip '" + std::string(clipName) + "' not found on '" + GetGameObject().Name() + "'");
  return false;
}

void Animation::OnEnable() {
  if (_playAutomatically && _default) Play();
}

void Animation::Update() {
  if (!_playing || !_player.HasClip()) return;
  std::vector<AnimationEvent> fired;
  _player.Advance(Time::DeltaTime(), fired);
  _pose.Apply(GetGameObject(), {{_player.Clip().get(), _player.SampleTime(), 1.f}});
  const AnimationClip& clip = *_player.Clip();
  // The flag drops before the events go out, so a receiver that calls Play from the clip's last
  // event keeps its new playback. Looping clips never end here.
  if (!clip.IsLooping() && _player.Time() >= clip.Length()) _playing = false;
  SendAnimationEvents(GetGameObject(), fired);
}

}  // namespace Engine
