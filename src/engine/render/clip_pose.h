#pragma once
// Applies sampled clips to an object tree. Targets are found by path under the
// animated object and held weakly. Offsets and rotation are applied as changes from
// the last applied value, so game code may move the same transforms freely.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/animation_clip.h"

namespace Engine {

class GameObject;

/// One clip sampled at a time, with a blend weight (1 = full).
struct ClipSample {
  const AnimationClip* Clip = nullptr;
  float Time = 0.f;
  float Weight = 1.f;
};

class ClipPose {
 public:
  /// One blended property of a target: set or not, and its value.
  struct Channel {
    bool Has = false;
    float Value = 0;
  };
  /// Everything the samples say about one target.
  struct TargetValues {
    Channel Values[9];
    SpriteRef Frame;
    bool HasFrame = false;
  };

  /// Writes the blend of the samples onto the tree under `root` (later samples blend over earlier ones).
  void Apply(GameObject& root, const std::vector<ClipSample>& samples);
  /// Takes back the offsets and rotation applied so far and forgets the targets.
  void Reset();

 private:
  struct Applied {
    Handle<GameObject> Target;
    float OffsetX = 0, OffsetY = 0, Rotation = 0;
  };
  Applied* Resolve(GameObject& root, const std::string& path);
  // The blended values per target path (the paths live in the clips).
  using ValuesByPath = std::vector<std::pair<const std::string*, TargetValues>>;
  static TargetValues& ValuesFor(ValuesByPath& values, const std::string& path);
  std::map<std::string, Applied> _targets;
  ValuesByPath _values;  // scratch of Apply
};

}  // namespace Engine
