/*
 * Resolves a sound name to audio on demand, and checks names against the sound bank when they are
 * read from JSON.
 */
#include "game/audio/sound_ref.h"

#include <vector>

#include "game/content/sound/sound_bank.h"

namespace Project {

Engine::AudioClipRef SoundRef::Get() const {
  // The result is kept in the mutable field; a null result is asked for again on the next call.
  if (!_clip && !_name.empty()) _clip = Content::SoundBank::Get(_name);
  return _clip;
}

}  // namespace Project

namespace Engine::Json {

// A clip handed over in code has no name and is written as an empty string.
Value Codec<Project::SoundRef>::Write(const Project::SoundRef& v) { return Value(v.Name()); }

void Codec<Project::SoundRef>::Read(const Value& j, Project::SoundRef& out, ReadContext& ctx) {
  std::string name;
  FromValue(j, name, ctx);
  if (ctx.Failed()) return;
  // An empty name is valid and means no sound.
  if (!name.empty() && !Project::Content::SoundBank::Has(name)) {
    std::vector<std::string> names;
    for (std::string_view n : Project::Content::SoundBank::Names()) names.emplace_back(n);
    std::string hint = ClosestMatch(name, names);
    ctx.Fail("no generated sound named \"" + name + "\"" + (hint.empty() ? "" : " (did you mean \"" + hint + "\"?)"));
    return;
  }
  out = Project::SoundRef(name);
}

}  // namespace Engine::Json
