#include "game/content/sound/sound_effects.h"

#include "game/content/sound/sound_bank.h"
#include "game/content/sound/synth.h"

namespace Project::Content::SoundRecipes {

namespace {
constexpr int EFFECT_RATE = SoundBank::SAMPLE_RATE;
// Effects peak a little below full scale so that a few at once rarely clip.
constexpr float EFFECT_PEAK = 0.8f;

float Note(int midi) { return Synth::NoteFrequency(midi); }

std::vector<float> Click() {
  Synth s(EFFECT_RATE, 0.06f);
  s.Add(Tone{
      .Length = 0.05f, .Frequency = 1800, .FrequencyEnd = 1100, .Amplitude = 0.6f, .Attack = 0.001f, .Decay = 0.012f});
  s.Add(Noise{.Length = 0.02f, .Amplitude = 0.25f, .Cutoff = 6000, .Attack = 0.001f, .Decay = 0.005f});
  return s.Finish(0.6f);
}

std::vector<float> Tick() {
  Synth s(EFFECT_RATE, 0.08f);
  s.Add(Tone{.Length = 0.07f,
             .Frequency = 1250,
             .Amplitude = 0.6f,
             .Shape = Wave::Triangle,
             .Attack = 0.001f,
             .Decay = 0.015f});
  s.Add(Tone{.Length = 0.04f, .Frequency = 2500, .Amplitude = 0.2f, .Attack = 0.001f, .Decay = 0.008f});
  return s.Finish(0.6f);
}

std::vector<float> CannonShot() {
  Synth s(EFFECT_RATE, 0.8f);
  s.Add(
      Tone{.Length = 0.6f, .Frequency = 110, .FrequencyEnd = 38, .Amplitude = 0.9f, .Attack = 0.002f, .Decay = 0.16f});
  s.Add(Noise{.Length = 0.75f, .Amplitude = 1.f, .Cutoff = 2400, .CutoffEnd = 250, .Attack = 0.001f, .Decay = 0.14f});
  s.Add(Noise{.Length = 0.05f, .Amplitude = 0.4f, .Cutoff = 8000, .Attack = 0.0005f, .Decay = 0.01f});
  return s.Finish(EFFECT_PEAK);
}

std::vector<float> Impact() {
  Synth s(EFFECT_RATE, 0.3f);
  s.Add(
      Tone{.Length = 0.28f, .Frequency = 170, .FrequencyEnd = 55, .Amplitude = 0.9f, .Attack = 0.001f, .Decay = 0.07f});
  s.Add(Noise{.Length = 0.15f, .Amplitude = 0.7f, .Cutoff = 1500, .CutoffEnd = 300, .Attack = 0.001f, .Decay = 0.04f});
  return s.Finish(EFFECT_PEAK);
}

std::vector<float> Coin() {
  Synth s(EFFECT_RATE, 0.42f);
  s.Add(Tone{.Length = 0.08f,
             .Frequency = Note(83),
             .Amplitude = 0.5f,
             .Shape = Wave::Square,
             .Attack = 0.002f,
             .Decay = 0.2f});
  s.Add(Tone{.Start = 0.07f,
             .Length = 0.34f,
             .Frequency = Note(88),
             .Amplitude = 0.5f,
             .Shape = Wave::Square,
             .Attack = 0.002f,
             .Decay = 0.1f});
  return s.Finish(0.6f);
}

// A quick rising sparkle: the shot gained soldiers. Short, so a burst of passes stays light.
std::vector<float> GateChime() {
  Synth s(EFFECT_RATE, 0.45f);
  const int notes[] = {84, 88, 91, 96};  // C E G C, two octaves up
  for (int i = 0; i < 4; ++i) {
    s.Add(Tone{.Start = 0.035f * i,
               .Length = 0.3f - 0.035f * i,
               .Frequency = Note(notes[i]),
               .Amplitude = 0.35f,
               .Shape = Wave::Triangle,
               .Attack = 0.002f,
               .Decay = 0.09f});
  }
  s.Add(Noise{.Length = 0.25f, .Amplitude = 0.25f, .Cutoff = 4000, .CutoffEnd = 9000, .Attack = 0.02f, .Decay = 0.08f});
  return s.Finish(0.55f);
}

// The King falls: a heavy low thud under a long falling horn.
std::vector<float> KingFall() {
  Synth s(EFFECT_RATE, 1.6f);
  s.Add(Tone{.Length = 1.4f,
             .Frequency = Note(55),
             .FrequencyEnd = Note(43),
             .Amplitude = 0.5f,
             .Shape = Wave::Saw,
             .Attack = 0.02f,
             .Decay = 0.6f});
  s.Add(Tone{.Length = 1.4f,
             .Frequency = Note(62),
             .FrequencyEnd = Note(50),
             .Amplitude = 0.3f,
             .Shape = Wave::Square,
             .Attack = 0.02f,
             .Decay = 0.6f});
  s.Add(Tone{.Start = 0.35f,
             .Length = 0.6f,
             .Frequency = 90,
             .FrequencyEnd = 35,
             .Amplitude = 0.9f,
             .Attack = 0.002f,
             .Decay = 0.2f});
  s.Add(Noise{.Start = 0.35f, .Length = 0.7f, .Amplitude = 0.7f, .Cutoff = 1200, .CutoffEnd = 200, .Attack = 0.002f,
              .Decay = 0.2f});
  return s.Finish(EFFECT_PEAK);
}

std::vector<float> Whoosh() {
  Synth s(EFFECT_RATE, 0.5f);
  s.Add(Noise{.Length = 0.48f, .Amplitude = 1.f, .Cutoff = 500, .CutoffEnd = 3500, .Attack = 0.2f, .Decay = 0.1f});
  return s.Finish(0.5f);
}

std::vector<float> Explosion() {
  Synth s(EFFECT_RATE, 1.3f);
  s.Add(Tone{.Length = 1.f, .Frequency = 90, .FrequencyEnd = 28, .Amplitude = 0.8f, .Attack = 0.003f, .Decay = 0.3f});
  s.Add(Noise{.Length = 1.28f, .Amplitude = 1.f, .Cutoff = 3200, .CutoffEnd = 180, .Attack = 0.002f, .Decay = 0.32f});
  // Late crackles of debris.
  const float at[] = {0.12f, 0.21f, 0.33f, 0.47f};
  for (float t : at)
    s.Add(Noise{.Start = t, .Length = 0.04f, .Amplitude = 0.25f, .Cutoff = 5000, .Attack = 0.001f, .Decay = 0.008f});
  return s.Finish(0.9f);
}

std::vector<float> Hit() {
  Synth s(EFFECT_RATE, 0.2f);
  s.Add(Noise{.Length = 0.12f, .Amplitude = 0.8f, .Cutoff = 2600, .CutoffEnd = 800, .Attack = 0.001f, .Decay = 0.03f});
  s.Add(Tone{.Length = 0.18f,
             .Frequency = 320,
             .FrequencyEnd = 140,
             .Amplitude = 0.7f,
             .Shape = Wave::Triangle,
             .Attack = 0.001f,
             .Decay = 0.045f});
  return s.Finish(0.7f);
}

std::vector<float> Death() {
  Synth s(EFFECT_RATE, 0.65f);
  s.Add(Tone{.Length = 0.6f,
             .Frequency = 620,
             .FrequencyEnd = 140,
             .Amplitude = 0.6f,
             .Shape = Wave::Triangle,
             .Attack = 0.005f,
             .Decay = 0.3f,
             .VibratoDepth = 0.4f,
             .VibratoRate = 11});
  s.Add(Tone{.Length = 0.5f,
             .Frequency = 310,
             .FrequencyEnd = 70,
             .Amplitude = 0.25f,
             .Shape = Wave::Square,
             .Attack = 0.005f,
             .Decay = 0.2f});
  return s.Finish(0.7f);
}

std::vector<float> BuildPlace() {
  Synth s(EFFECT_RATE, 0.34f);
  s.Add(Tone{
      .Length = 0.16f, .Frequency = 230, .FrequencyEnd = 110, .Amplitude = 0.8f, .Attack = 0.001f, .Decay = 0.05f});
  s.Add(Tone{
      .Length = 0.03f, .Frequency = 900, .Amplitude = 0.3f, .Shape = Wave::Triangle, .Attack = 0.001f, .Decay = 0.01f});
  s.Add(Tone{.Start = 0.09f,
             .Length = 0.24f,
             .Frequency = 180,
             .FrequencyEnd = 90,
             .Amplitude = 0.6f,
             .Attack = 0.001f,
             .Decay = 0.06f});
  s.Add(Noise{.Start = 0.09f, .Length = 0.06f, .Amplitude = 0.3f, .Cutoff = 1800, .Attack = 0.001f, .Decay = 0.015f});
  return s.Finish(EFFECT_PEAK);
}

std::vector<float> Win() {
  Synth s(EFFECT_RATE, 1.4f);
  const int notes[] = {72, 76, 79, 84};  // C E G C: a bright major arpeggio
  for (int i = 0; i < 4; ++i) {
    float start = 0.12f * i;
    float length = i == 3 ? 1.4f - start : 0.3f;
    s.Add(Tone{.Start = start,
               .Length = length,
               .Frequency = Note(notes[i]),
               .Amplitude = 0.4f,
               .Shape = Wave::Square,
               .Attack = 0.004f,
               .Decay = i == 3 ? 0.45f : 0.12f,
               .VibratoDepth = i == 3 ? 0.15f : 0.f});
    s.Add(Tone{.Start = start,
               .Length = length,
               .Frequency = Note(notes[i] - 12),
               .Amplitude = 0.3f,
               .Shape = Wave::Triangle,
               .Attack = 0.004f,
               .Decay = i == 3 ? 0.5f : 0.15f});
  }
  return s.Finish(0.7f);
}

std::vector<float> Lose() {
  Synth s(EFFECT_RATE, 1.6f);
  const int notes[] = {67, 66, 65, 64};  // G F# F E: a slow chromatic sigh
  for (int i = 0; i < 4; ++i) {
    float start = 0.28f * i;
    float length = i == 3 ? 1.6f - start : 0.3f;
    s.Add(Tone{.Start = start,
               .Length = length,
               .Frequency = Note(notes[i]),
               .Amplitude = 0.5f,
               .Shape = Wave::Triangle,
               .Attack = 0.01f,
               .Decay = i == 3 ? 0.4f : 0.2f,
               .VibratoDepth = i == 3 ? 0.3f : 0.f,
               .VibratoRate = 4.5f});
    s.Add(Tone{.Start = start,
               .Length = length,
               .Frequency = Note(notes[i] - 24),
               .Amplitude = 0.35f,
               .Attack = 0.01f,
               .Decay = i == 3 ? 0.5f : 0.25f});
  }
  return s.Finish(0.7f);
}

std::vector<float> Warning() {
  Synth s(EFFECT_RATE, 0.5f);
  for (float start : {0.f, 0.22f})
    s.Add(Tone{.Start = start,
               .Length = 0.16f,
               .Frequency = 880,
               .Amplitude = 0.5f,
               .Shape = Wave::Square,
               .Attack = 0.004f,
               .Decay = 0.f});
  return s.Finish(0.5f);
}

// A little cartoon yell: a voiced wail that rises and then falls away as the unit flies
// off, with a wobble of fear. `pitch` sets the voice, `rise` how far it climbs.
std::vector<float> Scream(float pitch, float rise, float length) {
  Synth s(EFFECT_RATE, length + 0.05f);
  s.Add(Tone{.Length = length,
             .Frequency = pitch,
             .FrequencyEnd = pitch * rise,
             .Amplitude = 0.45f,
             .Shape = Wave::Saw,
             .Attack = 0.03f,
             .Decay = length * 0.5f,
             .VibratoDepth = 0.6f,
             .VibratoRate = 9});
  s.Add(Tone{.Length = length,
             .Frequency = pitch * 2,
             .FrequencyEnd = pitch * rise * 2,
             .Amplitude = 0.2f,
             .Shape = Wave::Triangle,
             .Attack = 0.03f,
             .Decay = length * 0.5f,
             .VibratoDepth = 0.6f,
             .VibratoRate = 9});
  s.Add(Noise{.Length = length * 0.6f, .Amplitude = 0.12f, .Cutoff = 3000, .Attack = 0.02f, .Decay = 0.1f});
  return s.Finish(0.55f);
}

}  // namespace

std::vector<float> Effect(std::string_view name) {
  if (name == "scream_1") return Scream(420, 1.5f, 0.55f);
  if (name == "scream_2") return Scream(560, 1.25f, 0.45f);
  if (name == "scream_3") return Scream(330, 1.7f, 0.65f);
  if (name == "click") return Click();
  if (name == "tick") return Tick();
  if (name == "cannon_shot") return CannonShot();
  if (name == "impact") return Impact();
  if (name == "coin") return Coin();
  if (name == "whoosh") return Whoosh();
  if (name == "gate_chime") return GateChime();
  if (name == "king_fall") return KingFall();
  if (name == "explosion") return Explosion();
  if (name == "hit") return Hit();
  if (name == "death") return Death();
  if (name == "build_place") return BuildPlace();
  if (name == "win") return Win();
  if (name == "lose") return Lose();
  if (name == "warning") return Warning();
  return {};
}

}  // namespace Project::Content::SoundRecipes
