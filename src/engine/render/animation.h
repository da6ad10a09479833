#pragma once
// The simple animation player: a list of clips, one default clip that plays when the
// component is enabled (when PlayAutomatically), no state machine.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/clip_player.h"
#include "engine/render/clip_pose.h"

namespace Engine {

class Animation : public Component {
 public:
  Animation() = default;
  /// Copies the clips and settings; playback starts fresh.
  Animation(const Animation& other);

  /// Adds a clip (the first one added becomes the default when none is set).
  void AddClip(AnimationClipRef clip);
  const AnimationClipRef& DefaultClip() const { return _default; }
  void SetDefaultClip(AnimationClipRef clip);
  bool PlayAutomatically() const { return _playAutomatically; }
  void SetPlayAutomatically(bool play) { _playAutomatically = play; }
  const std::vector<AnimationClipRef>& Clips() const { return _clips; }

  /// Plays the default clip from its start; false (logged) without one.
  bool Play();
  /// Plays the named clip from its start; false (logged) when it is unknown.
  bool Play(std::string_view clipName);
  void Stop() { _playing = false; }
  /// True until a non-looping clip has played to its end.
  bool IsPlaying() const { return _playing; }
  /// Seconds into the playing clip.
  float PlaybackTime() const { return static_cast<float>(_player.Time()); }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<AnimationClipRef> _clips;
  AnimationClipRef _default;
  bool _playAutomatically = true;
  bool _playing = false;
  ClipPlayer _player;
  ClipPose _pose;
};

}  // namespace Engine
