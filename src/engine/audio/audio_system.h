#pragma once
// The audio device and the per-frame audio work. Until OpenDevice succeeds the
// null device is used: it produces no sound but advances every voice on the
// frame clock (unscaled time), so IsPlaying turns false when a clip ends in
// headless runs and tests. Sound plays in real time: the time scale does not slow it.
namespace Engine {

enum class AudioDeviceKind { Null, Sdl };

class AudioSystem {
 public:
  /// Opens the sound card through SDL. When that fails (no card, no driver) logs a warning and
  /// keeps the null device. Returns the device in use.
  static AudioDeviceKind OpenDevice();
  /// Closes any real device and uses the null device.
  static void UseNullDevice();
  static AudioDeviceKind Device();

  /// Hooks the per-frame update into the frame loop (render stage). Safe to call more than once;
  /// creating an AudioSource calls it.
  static void Install();
  /// One frame of audio work: source gains to the mixer, then (null device) voices advance by
  /// `unscaledSeconds`. The frame loop calls this; tests may too.
  static void Update(float unscaledSeconds);
};

}  // namespace Engine
