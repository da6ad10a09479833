#pragma once
// The plain account of what the main menu just granted: the match's coins and experience,
// each level reached with its gems, and the cards each chest gave. It gathers what is
// granted while the menu processes its rewards and shows it when processing is done; OK
// (or a few seconds) closes it. It does not hold the menu: BATTLE stays usable under it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/meta/match_reward_processor.h"

namespace Project::UI {

struct RewardSummarySettings {
  Engine::Handle<Meta::MatchRewardProcessor> Processor;
  Engine::Handle<Engine::GameObject> Content;  ///< Shown while the summary is up.
  Engine::Handle<Engine::Text> Body;
  float AutoHideSeconds = 6;
};

class RewardSummaryPopup : public Engine::Component {
 public:
  explicit RewardSummaryPopup(const RewardSummarySettings& settings = {}) : _settings(settings) {}

  bool IsShown() const { return _isShown; }
  /// The lines gathered so far, one per kind of reward.
  std::vector<std::string> Lines() const;
  void Hide();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Show();
  Engine::Sequence AutoHide();

  RewardSummarySettings _settings;
  Engine::SubscriptionSet _subscriptions;
  int _coins = 0;
  int _gems = 0;
  int _xp = 0;
  int _fromLevel = 0;
  int _toLevel = 0;
  std::vector<std::string> _chests;
  bool _isShown = false;
};

/// Builds the summary on its own canvas above the menu, hidden until processing ends.
Engine::Handle<RewardSummaryPopup> BuildRewardSummaryPopup(Engine::Handle<Meta::MatchRewardProcessor> processor);

}  // namespace Project::UI
