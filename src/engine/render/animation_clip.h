#pragma once
// A procedural animation clip: curves of local scale, rotation, offset and tint,
// sprite frames and events over time, each aimed at the animated object ("") or a
// child path ("Body/Arm"). Clips are shared, immutable data.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/animation_event.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Offsets and rotation add to the target's own values; scale and tint replace them.
enum class ClipProperty { ScaleX, ScaleY, Rotation, OffsetX, OffsetY, TintR, TintG, TintB, TintA };
enum class CurveInterpolation { Linear, Step };

struct Keyframe {
  float Time = 0.f;
  float Value = 0.f;
};

struct ClipCurve {
  std::string Path{};
  ClipProperty Property = ClipProperty::ScaleX;
  std::vector<Keyframe> Keys{};  ///< Sorted by time when the clip is created.
  CurveInterpolation Interpolation = CurveInterpolation::Linear;
  /// Value at time t; the first or last key outside the keyed range; 0 without keys.
  float Evaluate(float t) const;
};

struct SpriteFrame {
  float Time = 0.f;
  SpriteRef Frame{};
};

/// Sprite swaps of the SpriteRenderer at Path: each frame holds until the next one.
struct SpriteTrack {
  std::string Path{};
  std::vector<SpriteFrame> Frames{};
  /// The frame showing at time t (the first one before it starts); null without frames.
  SpriteRef At(float t) const;
};

struct AnimationClipDef {
  std::string Name{};
  float Length = 1.f;  ///< Seconds; negative values are taken as 0.
  bool Loop = false;
  std::vector<ClipCurve> Curves{};
  std::vector<SpriteTrack> SpriteTracks{};
  std::vector<AnimationEvent> Events{};  ///< Times outside [0, Length] are clamped into it.
};

class AnimationClip;
using AnimationClipRef = std::shared_ptr<const AnimationClip>;

class AnimationClip {
 public:
  /// Sorts keys, frames and events by time; never null.
  static AnimationClipRef Create(AnimationClipDef def);

  const std::string& Name() const { return _def.Name; }
  /// Seconds (0 or more).
  float Length() const { return _def.Length; }
  bool IsLooping() const { return _def.Loop; }
  const std::vector<ClipCurve>& Curves() const { return _def.Curves; }
  const std::vector<SpriteTrack>& SpriteTracks() const { return _def.SpriteTracks; }
  /// Sorted by time.
  const std::vector<AnimationEvent>& Events() const { return _def.Events; }

  explicit AnimationClip(AnimationClipDef def);

 private:
  AnimationClipDef _def;
};

}  // namespace Engine
