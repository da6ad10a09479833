/*
 * Counts the blocks held on the main menu and keeps its canvas group interactable only while that
 * count is zero. Block and Unblock change the count directly, while BlockUntilReleased hands out a
 * Hold that gives its one block back when released. Both routes meet in AddBlock and RemoveBlock,
 * which update the group after each change. Caller names feed the debug log alone: the count does
 * not record who blocked, so each Block needs one matching Unblock.
 */
#include "game/ui/main_menu_input_blocker.h"

#include <algorithm>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"

namespace Project::UI {

namespace {
constexpr const char* MAIN_MENU_INPUT_BLOCKER_LOG = "MainMenuInputBlocker";
}

MainMenuInputBlocker::Hold::Hold(Hold&& other) noexcept
    : _blocker(other._blocker), _caller(std::move(other._caller)), _held(other._held) {
  // The block moves with the hold: the emptied source must not give it back a second time.
  other._held = false;
}

MainMenuInputBlocker::Hold& MainMenuInputBlocker::Hold::operator=(Hold&& other) noexcept {
  if (this != &other) {
    // Gives back the block this hold already has before taking the other's; overwriting it would
    // leave the count one too high.
    Release();
    _blocker = other._blocker;
    _caller = std::move(other._caller);
    _held = other._held;
    other._held = false;
  }
  return *this;
}

void MainMenuInputBlocker::Hold::Release() {
  if (!_held) return;
  _held = false;
  if (MainMenuInputBlocker* blocker = _blocker.Get()) blocker->RemoveBlock(_caller);
}

MainMenuInputBlocker* MainMenuInputBlocker::Instance() {
  // A blocker marked for destruction is passed over, so the search can find its replacement.
  if (MainMenuInputBlocker* b = _registered.Get(); b && !b->IsMarkedForDestruction()) return b;
  return Engine::FindFirstObjectByType<MainMenuInputBlocker>(true);
}

void MainMenuInputBlocker::Awake() {
  _registered = this;
  UpdateInteractable();
}

void MainMenuInputBlocker::OnDestroy() {
  // A newer blocker may have registered already, and its entry must survive this one's end.
  if (_registered.Get() == this) _registered.Reset();
}

std::string MainMenuInputBlocker::CallerName(const CallerLocation& caller) {
  // "void Project::UI::Foo::Bar(int)" -> "Foo.Bar"
  std::string_view f = caller.function_name();
  size_t paren = f.find('(');
  if (paren == std::string_view::npos) return "Unknown";
  // Cutting the parameters first matters, as their spaces would mislead the search for the return
  // type's end. A free function such as "int main()" has no "::" left and gives "Unknown".
  f = f.substr(0, paren);
  size_t space = f.rfind(' ');
  if (space != std::string_view::npos) f = f.substr(space + 1);
  size_t last = f.rfind("::");
  if (last == std::string_view::npos || last == 0) return "Unknown";
  std::string_view method = f.substr(last + 2);
  std::string_view scope = f.substr(0, last);
  size_t before = scope.rfind("::");
  std::string_view cls = before == std::string_view::npos ? scope : scope.substr(before + 2);
  if (cls.empty() || method.empty()) return "Unknown";
  return std::string(cls) + "." + std::string(method);
}

void MainMenuInputBlocker::Block(CallerLocation caller) { AddBlock(CallerName(caller)); }

void MainMenuInputBlocker::Unblock(CallerLocation caller) { RemoveBlock(CallerName(caller)); }

MainMenuInputBlocker::Hold MainMenuInputBlocker::BlockUntilReleased(CallerLocation caller) {
  Hold hold;
  hold._blocker = this;
  hold._caller = CallerName(caller);
  hold._held = true;
  AddBlock(hold._caller);
  return hold;
}

void MainMenuInputBlocker::AddBlock(const std::string& caller) {
  ++_blockCount;
  UpdateInteractable();
  if (_enableDebugLogs) Engine::Log::Info(MAIN_MENU_INPUT_BLOCKER_LOG, Engine::StrFormat("Block called. Count: {0} | Caller: {1}", _blockCount, caller));
}

void MainMenuInputBlocker::RemoveBlock(const std::string& caller) {
  // Stops at zero: a surplus Unblock reaching -1 would let the next Block only bring the count to
  // 0, leaving the menu interactable.
  _blockCount = std::max(0, _blockCount - 1);
  UpdateInteractable();
  if (_enableDebugLogs)
    Engine::Log::Info(MAIN_MENU_INPUT_BLOCKER_LOG, Engine::StrFormat("Unblock called. Count: {0} | Caller: {1}", _blockCount, caller));
}

void MainMenuInputBlocker::ForceUnblock() {
  _blockCount = 0;
  UpdateInteractable();
  if (_enableDebugLogs) Engine::Log::Info(MAIN_MENU_INPUT_BLOCKER_LOG, "ForceUnblock — all blocks cleared.");
}

void MainMenuInputBlocker::UpdateInteractable() {
  if (Engine::CanvasGroup* group = _menuCanvasGroup.Get()) group->SetInteractable(_blockCount <= 0);
}

}  // namespace Project::UI
