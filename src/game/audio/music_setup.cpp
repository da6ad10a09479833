/*
 * Looks up the default music set-up among the loaded config records.
 */
#include "game/audio/music_setup.h"

namespace Project {

const MusicSetup* MusicSetup::Default() { return Engine::Config::Find<MusicSetup>(DEFAULT_NAME); }

}  // namespace Project
