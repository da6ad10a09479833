/*
 * Adds up rewards from manager events and shows them as one text when the match reward processor
 * is done. Start subscribes to the reward, chest and level events, whose handlers only collect;
 * Show then turns the totals into lines and activates the panel. The component sits on the canvas
 * and toggles a separate content object, so it stays active while the panel is hidden.
 */
#include "game/ui/reward_summary_popup.h"

#include "engine/core/format.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/meta/chest_manager.h"
#include "game/meta/reward_manager.h"
#include "game/player/player_xp_manager.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

namespace Project::UI {

namespace {
// Above the menu and its popups, under the shutters.
constexpr int SUMMARY_SORTING_ORDER = 60;
}

void RewardSummaryPopup::Awake() {
  if (Engine::GameObject* content = _settings.Content.Get()) content->SetActive(false);
}

// Each source is optional, and a missing manager just leaves its lines out. Without a processor
// the summary is never shown. Only rewards granted after these subscriptions are counted.
void RewardSummaryPopup::Start() {
  if (auto* rewards = Meta::RewardManager::Instance()) {
    _subscriptions.Add(rewards->OnRewardGranted, [this](const Meta::RewardData& r) {
      switch (r.RewardType()) {
        case Meta::RewardType::Coin: _coins += r.Amount(); break;
        case Meta::RewardType::Gem: _gems += r.Amount(); break;
        case Meta::RewardType::XP: _xp += r.Amount(); break;
      }
    });
  }
  if (auto* chests = Meta::ChestManager::Instance()) {
    _subscriptions.Add(chests->OnChestOpened, [this](const Meta::ChestOpenResult& result) {
      std::string cards;
      for (const Meta::ChestDrop& d : result.DroppedCards())
        cards += (cards.empty() ? "" : ", ") + d.Card->CardName() + (d.Count > 1 ? Engine::StrFormat(" x{0}", d.Count) : "");
      std::string name = result.ChestConfig() ? result.ChestConfig()->ChestName() : "Chest";
      _chests.push_back(name + " chest: " + (cards.empty() ? "nothing new" : cards));
    });
  }
  if (Player::PlayerXPManager::HasInstance()) {
    _subscriptions.Add(Player::PlayerXPManager::Instance()->OnPlayerLeveledUp, [this](int from, int to) {
      if (_fromLevel == 0) _fromLevel = from;
      // Each level-up overwrites the last, so going from 3 to 4 and then from 4 to 5 leaves a
      // single line for level 5.
      _toLevel = to;
    });
  }
  if (Meta::MatchRewardProcessor* processor = _settings.Processor.Get()) {
    // Processing may have finished before this Start, in which case waiting for the event could
    // leave the summary hidden.
    if (processor->IsDone()) Show();
    else _subscriptions.Add(processor->OnProcessingComplete, [this] { Show(); });
  }
}

void RewardSummaryPopup::OnDestroy() { _subscriptions.Clear(); }

// The order here is the order on screen: coins, experience, level, gems, then one line per opened
// chest. Totals of zero add no line, so a match that granted nothing yields an empty list.
std::vector<std::string> RewardSummaryPopup::Lines() const {
  std::vector<std::string> lines;
  if (_coins > 0) lines.push_back(Engine::StrFormat("+{0:N0} coins", _coins));
  if (_xp > 0) lines.push_back(Engine::StrFormat("+{0:N0} XP", _xp));
  if (_toLevel > 0) lines.push_back(Engine::StrFormat("Level {0} reached!", _toLevel));
  if (_gems > 0) lines.push_back(Engine::StrFormat("+{0:N0} gems", _gems));
  lines.insert(lines.end(), _chests.begin(), _chests.end());
  return lines;
}

void RewardSummaryPopup::Show() {
  std::vector<std::string> lines = Lines();
  // With nothing gathered the panel stays hidden, and a summary already up is neither rewritten
  // nor given a second timer.
  if (lines.empty() || _isShown) return;
  std::string body;
  for (const std::string& line : lines) body += (body.empty() ? "" : "\n") + line;
  if (Engine::Text* text = _settings.Body.Get()) text->SetText(body);
  if (Engine::GameObject* content = _settings.Content.Get()) content->SetActive(true);
  _isShown = true;
  // A value of zero or less keeps the summary up until Hide is called.
  if (_settings.AutoHideSeconds > 0) StartSequence(AutoHide());
}

Engine::Sequence RewardSummaryPopup::AutoHide() {
  co_await Engine::WaitSeconds(_settings.AutoHideSeconds);
  // Pressing OK does not stop this wait, so Hide can run a second time; on a hidden panel that
  // changes nothing.
  Hide();
}

// Only the display is closed. The gathered totals stay, and Lines still returns them.
void RewardSummaryPopup::Hide() {
  if (Engine::GameObject* content = _settings.Content.Get()) content->SetActive(false);
  _isShown = false;
}

Engine::Handle<RewardSummaryPopup> BuildRewardSummaryPopup(Engine::Handle<Meta::MatchRewardProcessor> processor) {
  Engine::GameObject* canvas = UiFactory::CreateCanvas("RewardSummaryCanvas", SUMMARY_SORTING_ORDER);
  const Engine::Vector2 size{900, 900};
  const Placement at = Placement::At({0.5f, 0.5f}, size, {0, -40});
  // This panel becomes the Content that is switched on and off, so the back layers, title, body
  // and button must all be its children.
  Engine::GameObject* panel = &UiFactory::CreateRect(canvas, "RewardSummary", at)->GetGameObject();
  // Two layers of the panel art: the menu behind must not show through the list.
  UiFactory::CreateRoundedPanel(panel, "RewardSummary_Back", Placement::At({0.5f, 0.5f}, size));
  UiFactory::CreateRoundedPanel(panel, "RewardSummary_Front", Placement::At({0.5f, 0.5f}, size));
  UiFactory::CreateText(panel, "RewardSummary_Title", "REWARDS", Placement::At({0.5f, 1}, {800, 130}, {0, -40}), 96,
                        Palette::TITLE, Engine::TextAnchor::MiddleCenter, true);
  RewardSummarySettings s;
  s.Processor = processor;
  s.Content = panel;
  s.Body = UiFactory::CreateText(panel, "RewardSummary_Body", "", Placement::At({0.5f, 0.5f}, {820, 520}, {0, 10}), 48,
                                 Engine::Color::White(), Engine::TextAnchor::MiddleCenter);
  // Added to the canvas and not to the panel, because Awake deactivates the panel and the
  // component has to go on listening.
  auto* popup = canvas->AddComponent<RewardSummaryPopup>(s);
  Engine::Handle<RewardSummaryPopup> handle(popup);
  UiFactory::CreateArtButton(panel, "RewardSummary_OK", "OK", Placement::At({0.5f, 0}, {360, 140}, {0, 50}),
                             Content::ButtonColor::Green, [handle] {
                               // The click goes through a handle, so it does nothing once the
                               // popup is gone.
                               if (RewardSummaryPopup* p = handle.Get()) p->Hide();
                             }, 64);
  return handle;
}

}  // namespace Project::UI
