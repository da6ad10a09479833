/*
 * Turns each section into its store keys and works on the two flags behind them. Nothing is
 * cached, so answers follow the store, and each change is saved at once, so it does not depend on
 * a later save. A celebration uses them in order: Unlock makes a section pending, MarkAsShown ends
 * that.
 */
#include "game/ui/section_unlock_manager.h"

#include "engine/core/log.h"
#include "engine/store/store.h"

namespace Project {

namespace {
constexpr const char* SECTION_UNLOCK_MANAGER_LOG = "SectionUnlockManager";

bool FlagSet(const std::optional<std::string>& key) {
  // The key is tested first, so an empty optional is not dereferenced. A flag that was never
  // written reads as 0, and only exactly 1 counts as set.
  return key && Engine::Store::Current().GetInt(*key, 0) == 1;
}
}  // namespace

std::string SectionUnlockManager::EnumName(Section section) {
  switch (section) {
    case Section::WarRoom: return "WarRoom";
    case Section::Items: return "Items";
  }
  // Reached only by a value cast from outside the enumeration: 7 gives "7".
  return std::to_string(static_cast<int>(section));
}

std::string SectionUnlockManager::GetDisplayName(Section section) {
  switch (section) {
    case Section::WarRoom: return "War Room";
    case Section::Items: return "Items";
  }
  return EnumName(section);
}

// On failure section is left untouched, so callers must check the result before using it.
bool SectionUnlockManager::TryGetSection(const std::string& displayName, Section& section) {
  for (Section s : ALL) {
    if (GetDisplayName(s) == displayName) {
      section = s;
      return true;
    }
  }
  return false;
}

std::optional<std::string> SectionUnlockManager::GetUnlockKey(Section section) {
  switch (section) {
    case Section::WarRoom: return WARDECK_UNLOCKED_KEY;
    case Section::Items: return ITEMS_UNLOCKED_KEY;
  }
  Engine::Log::Warning(SECTION_UNLOCK_MANAGER_LOG, "No unlock key for section: " + EnumName(section));
  return std::nullopt;
}

std::optional<std::string> SectionUnlockManager::GetShownKey(Section section) {
  switch (section) {
    case Section::WarRoom: return WARDECK_SHOWN_KEY;
    case Section::Items: return ITEMS_SHOWN_KEY;
  }
  Engine::Log::Warning(SECTION_UNLOCK_MANAGER_LOG, "No shown key for section: " + EnumName(section));
  return std::nullopt;
}

void SectionUnlockManager::Unlock(Section section) {
  std::optional<std::string> key = GetUnlockKey(section);
  if (!key) return;
  // The shown flag is not touched here, so unlocking a section that was already celebrated does
  // not make it pending again.
  if (FlagSet(key)) {
    Engine::Log::Info(SECTION_UNLOCK_MANAGER_LOG, EnumName(section) + " is already unlocked.");
    return;
  }
  Engine::Store::Current().SetInt(*key, 1);
  Engine::Store::Current().Save();
  Engine::Log::Info(SECTION_UNLOCK_MANAGER_LOG, EnumName(section) + " UNLOCKED. Popup will show on next MainMenu load.");
}

bool SectionUnlockManager::IsUnlocked(Section section) { return FlagSet(GetUnlockKey(section)); }

bool SectionUnlockManager::HasBeenShown(Section section) { return FlagSet(GetShownKey(section)); }

void SectionUnlockManager::MarkAsShown(Section section) {
  std::optional<std::string> key = GetShownKey(section);
  if (!key) return;
  Engine::Store::Current().SetInt(*key, 1);
  Engine::Store::Current().Save();
}

bool SectionUnlockManager::IsPendingPopup(Section section) { return IsUnlocked(section) && !HasBeenShown(section); }

void SectionUnlockManager::Lock(Section section) {
  std::optional<std::string> unlockKey = GetUnlockKey(section);
  std::optional<std::string> shownKey = GetShownKey(section);
  // Both keys are required before either is deleted, so a section does not lose just one of its
  // flags.
  if (!unlockKey || !shownKey) return;
  Engine::Store::Current().DeleteKey(*unlockKey);
  Engine::Store::Current().DeleteKey(*shownKey);
  Engine::Store::Current().Save();
  Engine::Log::Info(SECTION_UNLOCK_MANAGER_LOG, EnumName(section) + " locked and shown flag cleared.");
}

// An unlocked section becomes pending again, so the next CheckForPendingUnlocks can celebrate it
// once more; a locked one stays not pending.
void SectionUnlockManager::ResetShownFlag(Section section) {
  std::optional<std::string> key = GetShownKey(section);
  if (!key) return;
  Engine::Store::Current().DeleteKey(*key);
  Engine::Store::Current().Save();
}

void SectionUnlockManager::ResetAll() {
  // Lock saves for each section, so no further save is needed.
  for (Section s : ALL) Lock(s);
  Engine::Log::Info(SECTION_UNLOCK_MANAGER_LOG, "All section unlock data reset.");
}

}  // namespace Project
