#pragma once
// The version of the game's content: a hash of every data file (names and bytes), so a
// replay can tell whether it is played against the content it was recorded with.
#include <string>

namespace Project::Sim {

/// 16 hex digits; the same files give the same text on every machine. Empty when the
/// folder cannot be read.
std::string ContentVersion(const std::string& dataDir);

}  // namespace Project::Sim
