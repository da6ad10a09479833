#pragma once
// Which tutorial parts the player has finished and how many matches were won.
#include <string>
#include <string_view>

#include "engine/store/json_record.h"

namespace Project::Player {

class PlayerProgress {
 public:
  bool TutorialPartOneComplete() const { return _tutorialPartOneComplete; }
  void SetTutorialPartOneComplete(bool v) { _tutorialPartOneComplete = v; }
  bool TutorialPartTwoComplete() const { return _tutorialPartTwoComplete; }
  void SetTutorialPartTwoComplete(bool v) { _tutorialPartTwoComplete = v; }
  bool TutorialPartThreeComplete() const { return _tutorialPartThreeComplete; }
  void SetTutorialPartThreeComplete(bool v) { _tutorialPartThreeComplete = v; }
  int WinCount() const { return _winCount; }
  void SetWinCount(int v) { _winCount = v; }

  /// The indented JSON text of the four members.
  std::string ToJson() const;
  /// Never fails: empty text gives a default record; text that is not a whole progress record
  /// (unparsable, of the wrong shape or types, absurdly large) logs an error and also gives a
  /// default record (with the reason in *error when given).
  static PlayerProgress FromJson(std::string_view json, std::string* error = nullptr);

  bool _tutorialPartOneComplete = false;
  bool _tutorialPartTwoComplete = false;
  bool _tutorialPartThreeComplete = false;
  int _winCount = 0;
  ENGINE_JSON_RECORD(PlayerProgress, _tutorialPartOneComplete, _tutorialPartTwoComplete, _tutorialPartThreeComplete,
                     _winCount);
};

}  // namespace Project::Player
