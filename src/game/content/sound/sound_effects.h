#pragma once
// Recipes of the game's sounds as mono samples at SoundBank::SAMPLE_RATE.
#include <string_view>
#include <vector>

namespace Project::Content::SoundRecipes {

/// The samples of a named effect; empty for a name that is not an effect.
std::vector<float> Effect(std::string_view name);
/// The samples of a named looping track; empty for a name that is not a track.
std::vector<float> Music(std::string_view name);

}  // namespace Project::Content::SoundRecipes
