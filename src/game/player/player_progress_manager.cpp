/*
 * Holds the live progress record and carries it between the store and its users. Awake claims the
 * instance, then either wipes or loads the record and applies or fills the override fields. Later
 * changes are made directly on the record, so nothing tracks them, and pause and quit write it
 * without checking. A flag marks stored text that could not be read, and both the automatic and
 * the deliberate save depend on it.
 */
#include "game/player/player_progress_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/store/store.h"

namespace Project::Player {

namespace {
constexpr const char* PLAYER_PROGRESS_MANAGER_LOG = "PlayerProgressManager";
}

void PlayerProgressManager::Info(const std::string& message) const {
  if (_enableDebugLogs) Engine::Log::Info(PLAYER_PROGRESS_MANAGER_LOG, message);
}

void PlayerProgressManager::Awake() {
  if (!ClaimInstance()) return;
  Initialize();
}

void PlayerProgressManager::Initialize() {
  if (_isInitialized) return;
  if (_resetProgressOnStart) {
    Info("Reset flag is ON — wiping progress");
    _progress = PlayerProgress{};
    Save();
  } else {
    Load();
  }
  // Either branch above has filled _progress, so it can be dereferenced. Overrides replace all
  // four values in memory only; a later save makes them permanent.
  if (_enableProgressOverrides) {
    _progress->_tutorialPartOneComplete = _tutorialPartOneComplete;
    _progress->_tutorialPartTwoComplete = _tutorialPartTwoComplete;
    _progress->_tutorialPartThreeComplete = _tutorialPartThreeComplete;
    _progress->_winCount = _winCount;
  } else {
    MirrorIntoOverrides();
  }
  _isInitialized = true;
  Info("PlayerProgressManager initialized");
}

void PlayerProgressManager::MirrorIntoOverrides() {
  _tutorialPartOneComplete = _progress->_tutorialPartOneComplete;
  _tutorialPartTwoComplete = _progress->_tutorialPartTwoComplete;
  _tutorialPartThreeComplete = _progress->_tutorialPartThreeComplete;
  _winCount = _progress->_winCount;
}

PlayerProgress& PlayerProgressManager::Progress() {
  if (!_progress) Load();
  return *_progress;
}

// If a record is already live it is assigned in place, so references from Progress() stay valid
// and see the loaded values.
void PlayerProgressManager::Load() {
  std::string text = Engine::Store::Current().GetString(PROGRESS_PREF_KEY);
  std::string error;
  _progress = PlayerProgress::FromJson(text, &error);
  // Absent text gives a default record without an error, so it does not count as unreadable.
  _storedTextUnreadable = !error.empty();
  if (_storedTextUnreadable)
    Engine::Log::Warning(PLAYER_PROGRESS_MANAGER_LOG, Engine::StrFormat("Unreadable text of \"{0}\" ({1}); it is kept under \"{2}\" when "
                                                   "progress is next saved",
                                                   PROGRESS_PREF_KEY, error, UNREADABLE_PROGRESS_KEY));
  Info(Engine::StrFormat("Progress loaded — TutorialPartOne: {0}", _progress->_tutorialPartOneComplete));
}

void PlayerProgressManager::Save() {
  if (!_progress) return;
  auto& store = Engine::Store::Current();
  // Must run before the main key is overwritten below, because the old text is read from there.
  if (_storedTextUnreadable) {
    // The unreadable text goes aside in the same save that replaces it.
    store.SetString(UNREADABLE_PROGRESS_KEY, store.GetString(PROGRESS_PREF_KEY));
    _storedTextUnreadable = false;
  }
  store.SetString(PROGRESS_PREF_KEY, _progress->ToJson());
  store.Save();
  Info("Progress saved");
}

// Pause and quit save whether or not the record changed, but never silently replace a
// stored text that could not be read: only a deliberate Save() does that.
void PlayerProgressManager::AutoSave() {
  if (_storedTextUnreadable) return;
  Save();
}

void PlayerProgressManager::OnApplicationPause(bool paused) {
  if (paused) AutoSave();
}

void PlayerProgressManager::OnApplicationQuit() { AutoSave(); }

// Saves before mirroring; the override fields are not part of the stored record.
void PlayerProgressManager::ResetAll() {
  _progress = PlayerProgress{};
  Save();
  MirrorIntoOverrides();
  Info("All progress reset");
}

void PlayerProgressManager::DevResetAllProgress() {
  ResetAll();
  Engine::Log::Info(PLAYER_PROGRESS_MANAGER_LOG, "Reset All Progress: all progress wiped");
}

void PlayerProgressManager::DevCompleteTutorialPartOne() {
  // Progress() loads the record if needed, so the other flags and the win count are kept.
  Progress().SetTutorialPartOneComplete(true);
  Save();
  Engine::Log::Info(PLAYER_PROGRESS_MANAGER_LOG, "Complete Tutorial Part One: tutorial part one marked complete");
}

}  // namespace Project::Player
