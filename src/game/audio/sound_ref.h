#pragma once
// The audio of a clip record: a sound of the generated sound bank named in the data
// ("Clip": "cannon_shot"), or a clip handed over in code. Loading fails on a name the
// sound bank cannot make.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/store/json_codec.h"

namespace Project {

class SoundRef {
 public:
  SoundRef() = default;
  /// A sound of the sound bank by name; made on first use.
  explicit SoundRef(std::string name) : _name(std::move(name)) {}
  /// A clip made elsewhere (tests, sounds built at run time).
  explicit SoundRef(Engine::AudioClipRef clip) : _clip(std::move(clip)) {}

  /// The name in the sound bank; empty for a clip handed over in code or no sound.
  const std::string& Name() const { return _name; }
  /// The audio, or null when there is none.
  Engine::AudioClipRef Get() const;
  explicit operator bool() const { return Get() != nullptr; }

 private:
  std::string _name;
  mutable Engine::AudioClipRef _clip;
};

}  // namespace Project

namespace Engine::Json {
template <>
struct Codec<Project::SoundRef> {
  static Value Write(const Project::SoundRef& v);
  static void Read(const Value& j, Project::SoundRef& out, ReadContext& ctx);
};
}  // namespace Engine::Json
