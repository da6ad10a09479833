#pragma once
// The panel of cards at the bottom of the battle screen: one card view per card of the
// current hand, rebuilt at every deal. The panel slides up from below and the cards pop
// in one after another; played cards grey out; the remaining moves, the deck's title and
// the two deck switch buttons follow the battle hand. Hiding the panel ends a running
// defense drag, so no ghost is left behind and no late drop is placed.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/tween/tween_handle.h"
#include "game/gameplay/battle_card.h"
#include "game/match/match_collaborators.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine
namespace Project::Meta {
class CardMetaConfig;
}

namespace Project::Gameplay {

class BattleCardUI;
class BattleDeckManager;

struct BattleDeckUISettings {
  /// The battle hand; BattleDeckManager's instance at start when empty.
  Engine::Handle<BattleDeckManager> DeckManager;
  /// The part that slides in and out; this component's own rectangle when empty.
  Engine::Handle<Engine::RectTransform> DeckPanel;
  /// Where the card views are created.
  Engine::Handle<Engine::RectTransform> CardContainer;
  /// Card view template, carrying a BattleCardUI.
  Engine::PrefabRef CardPrefab;
  float CardScale = 1;  ///< Multiplies each card view's template scale.
  /// "Meta config for card tier backgrounds and lookups."
  const Meta::CardMetaConfig* CardMetaConfig = nullptr;
  Engine::Handle<Engine::Button> AttackDeckButton;
  Engine::Handle<Engine::Button> DefenseDeckButton;
  Engine::Color ActiveButtonColor{1, 0.85f, 0.3f, 1};
  Engine::Color InactiveButtonColor{0.6f, 0.6f, 0.6f, 1};
  Engine::Handle<Engine::Text> DeckTitleText;
  /// "Text displaying remaining moves (MoveCounter_Value)."
  Engine::Handle<Engine::Text> MoveCounterText;
  float SlideDistance = 300;     ///< "How far below the screen the deck slides from (pixels)."
  float SlideDuration = 0.4f;    ///< "Duration of the deck slide-in animation (seconds)."
  float CardDropDelay = 0.12f;   ///< "Delay between each card dropping in (seconds)."
  float CardDropDuration = 0.25f;///< "Duration of each card's drop animation (seconds)."
};

class BattleDeckUI : public IBattleHandView {
 public:
  explicit BattleDeckUI(const BattleDeckUISettings& settings = {});
  BattleDeckUI(const BattleDeckUI&) = delete;

  /// The card views in hand order.
  const std::vector<Engine::Handle<BattleCardUI>>& SpawnedCards() const { return _spawnedCards; }
  bool IsDeckVisible() const { return _isDeckVisible; }
  /// The running slide (and card pop-in) tween, if any.
  const Engine::TweenHandle& DeckAnimation() const { return _deckAnimSequence; }

  /// Slides the panel up and pops the cards in; nothing when already shown.
  void ShowDeckAnimated() override;
  /// Ends any drag, slides the panel down and switches it off; nothing when already hidden.
  void HideDeckAnimated() override;
  /// Ends any drag and switches the panel off at its hidden position at once.
  void HideDeckImmediate() override;
  void SetDeckSwitchButtonsVisible(bool visible) override;
  /// True shows, false hides, both animated.
  void SetInteractable(bool interactable);

  /// "Attack" for the attack deck, "Defense" for any other.
  static const char* TitleFor(Meta::DeckType deck);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void HandleHandDealt(const std::vector<BattleCard>& hand);
  void HandleCardUsed(int index);
  void HandleCardRestored(int index);
  void HandleDeckSwitched(Meta::DeckType deck);
  void ClearCards();
  void CreateCards(const std::vector<BattleCard>& hand);
  void CancelDrags();
  void CaptureRestPosition();
  Engine::Vector2 HiddenPosition() const;
  void ShowDeckState(Meta::DeckType deck);
  void ShowMoves(int moves);
  BattleCardUI* CardAt(int index) const;

  Engine::Handle<BattleDeckManager> _deckManager;
  Engine::Handle<Engine::RectTransform> _deckPanel;
  Engine::Handle<Engine::RectTransform> _cardContainer;
  Engine::PrefabRef _cardPrefab;
  float _cardScale;
  const Meta::CardMetaConfig* _cardMetaConfig;
  Engine::Handle<Engine::Button> _attackDeckButton;
  Engine::Handle<Engine::Button> _defenseDeckButton;
  Engine::Color _activeButtonColor;
  Engine::Color _inactiveButtonColor;
  Engine::Handle<Engine::Text> _deckTitleText;
  Engine::Handle<Engine::Text> _moveCounterText;
  float _slideDistance;
  float _slideDuration;
  float _cardDropDelay;
  float _cardDropDuration;

  std::vector<Engine::Handle<BattleCardUI>> _spawnedCards;
  Engine::Vector2 _deckPanelRestPosition;
  bool _restPositionCaptured = false;
  bool _isDeckVisible = false;
  Engine::TweenHandle _deckAnimSequence;
  Engine::Handle<BattleDeckManager> _subscribedManager;
};

}  // namespace Project::Gameplay
