// The two looping tracks: four bars each, written as chords, a bass line, a
// melody and (in battle) drums. The buffers wrap, so tails of the last bar
// ring into the first and the loop has no seam.
#include <vector>

#include "game/content/sound/sound_bank.h"
#include "game/content/sound/sound_effects.h"
#include "game/content/sound/synth.h"

namespace Project::Content::SoundRecipes {

namespace {
constexpr int RATE = SoundBank::SAMPLE_RATE;
constexpr float MUSIC_PEAK = 0.6f;

struct Step {
  int Note;     ///< MIDI note number
  float Beats;  ///< length in beats
};

float Hz(int midi) { return Synth::NoteFrequency(midi); }

void Melody(Synth& s, const std::vector<Step>& steps, float beat, Wave shape, float amplitude) {
  float t = 0;
  for (const Step& st : steps) {
    float len = st.Beats * beat;
    s.Add(Tone{.Start = t,
               .Length = len * 0.92f,
               .Frequency = Hz(st.Note),
               .Amplitude = amplitude,
               .Shape = shape,
               .Attack = 0.01f,
               .Decay = len * 0.9f,
               .VibratoDepth = st.Beats >= 2 ? 0.12f : 0.f});
    t += len;
  }
}

std::vector<float> MenuTheme() {
  const float beat = 60.f / 100.f;
  const int roots[] = {48, 45, 41, 43};  // C, Am, F, G
  const int thirds[] = {4, 3, 4, 4};
  Synth s(RATE, 16 * beat, /*wrap=*/true);
  for (int bar = 0; bar < 4; ++bar) {
    int root = roots[bar];
    for (int b = 0; b < 4; ++b) {
      float t = (bar * 4 + b) * beat;
      s.Add(Tone{.Start = t,
                 .Length = beat * 0.8f,
                 .Frequency = Hz(root - 12 + (b == 2 ? 7 : 0)),
                 .Amplitude = 0.35f,
                 .Shape = Wave::Triangle,
                 .Attack = 0.01f,
                 .Decay = beat * 0.5f});
    }
    // A soft eighth-note arpeggio through the chord.
    const int arp[] = {0, thirds[bar], 7, 12, 7, thirds[bar], 0, 7};
    for (int e = 0; e < 8; ++e) {
      float t = (bar * 4) * beat + e * beat * 0.5f;
      s.Add(Tone{.Start = t,
                 .Length = beat * 0.45f,
                 .Frequency = Hz(root + 12 + arp[e]),
                 .Amplitude = 0.12f,
                 .Shape = Wave::Square,
                 .Attack = 0.005f,
                 .Decay = beat * 0.2f});
    }
  }
  Melody(s,
         {{76, 1},
          {79, 1},
          {81, 1},
          {79, 1},
          {76, 1},
          {72, 1},
          {74, 1},
          {76, 1},
          {77, 1},
          {81, 1},
          {79, 1},
          {77, 1},
          {74, 1},
          {76, 1},
          {71, 2}},
         beat, Wave::Triangle, 0.4f);
  return s.Finish(MUSIC_PEAK);
}

std::vector<float> BattleTheme() {
  const float beat = 60.f / 140.f;
  const int roots[] = {45, 41, 48, 43};  // Am, F, C, G
  Synth s(RATE, 16 * beat, /*wrap=*/true);
  for (int bar = 0; bar < 4; ++bar) {
    int root = roots[bar] - 12;
    for (int e = 0; e < 8; ++e) {
      float t = (bar * 4) * beat + e * beat * 0.5f;
      // Driving eighths with an octave jump on the off-beats.
      s.Add(Tone{.Start = t,
                 .Length = beat * 0.42f,
                 .Frequency = Hz(root + (e % 2 ? 12 : 0)),
                 .Amplitude = 0.28f,
                 .Shape = Wave::Square,
                 .Attack = 0.003f,
                 .Decay = beat * 0.25f});
      s.Add(Noise{.Start = t, .Length = 0.04f, .Amplitude = 0.12f, .Cutoff = 9000, .Attack = 0.001f, .Decay = 0.01f});
    }
    for (int b = 0; b < 4; ++b) {
      float t = (bar * 4 + b) * beat;
      if (b % 2 == 0) {
        s.Add(Tone{.Start = t,
                   .Length = 0.18f,
                   .Frequency = 150,
                   .FrequencyEnd = 45,
                   .Amplitude = 0.7f,
                   .Attack = 0.001f,
                   .Decay = 0.06f});
      } else {
        s.Add(Noise{.Start = t, .Length = 0.16f, .Amplitude = 0.5f, .Cutoff = 3500, .Attack = 0.001f, .Decay = 0.05f});
        s.Add(Tone{.Start = t,
                   .Length = 0.1f,
                   .Frequency = 210,
                   .FrequencyEnd = 160,
                   .Amplitude = 0.25f,
                   .Shape = Wave::Triangle,
                   .Attack = 0.001f,
                   .Decay = 0.03f});
      }
    }
  }
  Melody(s, {{69, .5f}, {72, .5f}, {76, 1}, {74, .5f}, {72, .5f}, {71, 1},    {69, .5f},
             {72, .5f}, {77, 1},   {76, 1}, {72, 1},   {72, .5f}, {76, .5f},  {79, 1},
             {77, .5f}, {76, .5f}, {74, 1}, {71, 1},   {74, 1},   {79, 1.5f}, {76, .5f}},
         beat, Wave::Square, 0.3f);
  return s.Finish(MUSIC_PEAK);
}

}  // namespace

std::vector<float> Music(std::string_view name) {
  if (name == "music_menu") return MenuTheme();
  if (name == "music_battle") return BattleTheme();
  return {};
}

}  // namespace Project::Content::SoundRecipes
