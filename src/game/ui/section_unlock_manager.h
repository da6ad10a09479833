#pragma once
// The two menu sections that open during play, War Room and Items: whether each is
// unlocked and whether its celebration has been shown, as integer flags in the store
// (1 = set). A section is pending when it is unlocked and not yet celebrated. Values
// outside the enumeration have no keys: they read as false and change nothing.
#include <optional>
#include <string>

namespace Project {

class SectionUnlockManager {
 public:
  enum class Section { WarRoom = 0, Items = 1 };

  static constexpr const char* WARDECK_UNLOCKED_KEY = "WarDeckUnlocked";
  static constexpr const char* WARDECK_SHOWN_KEY = "WarDeckUnlockShown";
  static constexpr const char* ITEMS_UNLOCKED_KEY = "ItemsUnlocked";
  static constexpr const char* ITEMS_SHOWN_KEY = "ItemsUnlockShown";

  /// Sets the unlock flag and saves at once (logs when it was already set).
  static void Unlock(Section section);
  static bool IsUnlocked(Section section);
  static bool HasBeenShown(Section section);
  static void MarkAsShown(Section section);
  static bool IsPendingPopup(Section section);
  /// Clears both flags and saves.
  static void Lock(Section section);
  static void ResetShownFlag(Section section);
  /// Locks every section.
  static void ResetAll();

  /// "War Room" or "Items"; another value gives its number.
  static std::string GetDisplayName(Section section);
  /// The section of an exact, case-sensitive display name.
  static bool TryGetSection(const std::string& displayName, Section& section);
  /// The store keys of a section; none (with a warning) for a value outside the enumeration.
  static std::optional<std::string> GetUnlockKey(Section section);
  static std::optional<std::string> GetShownKey(Section section);
  /// The enumeration name ("WarRoom", "Items"), or the number for another value.
  static std::string EnumName(Section section);

  static constexpr Section ALL[] = {Section::WarRoom, Section::Items};
};

}  // namespace Project
