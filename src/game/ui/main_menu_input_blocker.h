#pragma once
// The counted block that popups and animations put on the whole main menu: while any
// block is held the menu's canvas group takes no touches. Every Block is paired with an
// Unblock; the count never goes below zero. A popup that may be torn down before it
// finishes holds a Hold token instead, which gives its block back when it goes.
// A popup that takes a block must not sit under the blocked group itself: give it its own
// canvas (as the search screen and the section celebration have), or its buttons go dead too.
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class CanvasGroup;
}

namespace Project::UI {

#if defined(__cpp_lib_source_location)
using CallerLocation = std::source_location;
#else
/// Stands in where the compiler gives no source locations (clang 14 with this standard
/// library, which builds the fuzz targets): every caller is then named "Unknown".
struct CallerLocation {
  static constexpr CallerLocation current() noexcept { return {}; }
  constexpr const char* function_name() const noexcept { return ""; }
};
#endif


class MainMenuInputBlocker : public Engine::Component {
 public:
  /// A block that is given back once: at Release, or when the token is destroyed.
  class Hold {
   public:
    Hold() = default;
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&& other) noexcept;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { Release(); }
    void Release();
    bool IsHeld() const { return _held; }

   private:
    friend class MainMenuInputBlocker;
    Engine::Handle<MainMenuInputBlocker> _blocker;
    std::string _caller;
    bool _held = false;
  };

  explicit MainMenuInputBlocker(Engine::Handle<Engine::CanvasGroup> menuCanvasGroup = {}, bool enableDebugLogs = false)
      : _menuCanvasGroup(menuCanvasGroup), _enableDebugLogs(enableDebugLogs) {}

  /// The registered blocker (the latest created), else the first one in the scene; may be null.
  static MainMenuInputBlocker* Instance();

  void Block(CallerLocation caller = CallerLocation::current());
  /// Gives one block back; an unbalanced call leaves the count at 0.
  void Unblock(CallerLocation caller = CallerLocation::current());
  /// Clears every block.
  void ForceUnblock();
  /// Takes a block that the returned token gives back.
  Hold BlockUntilReleased(CallerLocation caller = CallerLocation::current());

  bool IsBlocked() const { return _blockCount > 0; }
  int BlockCount() const { return _blockCount; }

  /// "Class.Method" of a caller's function name, or "Unknown".
  static std::string CallerName(const CallerLocation& caller);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void AddBlock(const std::string& caller);
  void RemoveBlock(const std::string& caller);
  void UpdateInteractable();

  Engine::Handle<Engine::CanvasGroup> _menuCanvasGroup;
  bool _enableDebugLogs = false;
  int _blockCount = 0;
  static inline Engine::Handle<MainMenuInputBlocker> _registered;
};

}  // namespace Project::UI
