#pragma once
// Owns the progress record under "PlayerProgress": tutorial flags and the win count.
// Writers change the record through Progress() and call Save(); no events are raised.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "game/player/player_progress.h"

namespace Project::Player {

class PlayerProgressManager : public Engine::Component, public Engine::SingleInstance<PlayerProgressManager> {
 public:
  static constexpr const char* INSTANCE_OBJECT_NAME = "[PlayerProgressManager]";
  static constexpr bool PERSISTENT = true;
  static constexpr const char* PROGRESS_PREF_KEY = "PlayerProgress";
  /// Where a stored text that could not be read is kept when a save replaces it.
  static constexpr const char* UNREADABLE_PROGRESS_KEY = "PlayerProgress_Unreadable";

  /// The live record, loaded first if there is none.
  PlayerProgress& Progress();
  const std::string& ForceLoadScene() const { return _forceLoadScene; }
  /// True while the stored text could not be read and no deliberate save has replaced it.
  bool StoredTextUnreadable() const { return _storedTextUnreadable; }

  /// Replaces the live record with the stored one (a default record when absent or unreadable).
  void Load();
  /// Writes the live record and flushes the store.
  void Save();
  /// Makes a default record live, saves it and mirrors it into the override fields.
  void ResetAll();
  /// Developer command "Reset All Progress".
  void DevResetAllProgress();
  /// Developer command "Complete Tutorial Part One".
  void DevCompleteTutorialPartOne();

  // Development settings (scene data).
  bool _resetProgressOnStart = false;
  std::string _forceLoadScene;
  bool _enableDebugLogs = false;
  bool _enableProgressOverrides = false;
  bool _tutorialPartOneComplete = false;
  bool _tutorialPartTwoComplete = false;
  bool _tutorialPartThreeComplete = false;
  int _winCount = 0;

 protected:
  void Awake() override;
  void OnDestroy() override { ReleaseInstance(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Initialize();
  void AutoSave();
  void MirrorIntoOverrides();
  void Info(const std::string& message) const;

  std::optional<PlayerProgress> _progress;
  bool _isInitialized = false;
  bool _storedTextUnreadable = false;
};

}  // namespace Project::Player
