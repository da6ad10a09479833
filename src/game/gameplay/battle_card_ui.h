#pragma once
// One card of the battle hand on screen. A tap on an attack card loads it into the cannon;
// a drag of a defense card places a building through a defense drag, and the card comes
// back when the drop places nothing. Greyed once played, shaded while no move is left.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_interfaces.h"
#include "game/core/deck_type.h"
#include "game/gameplay/battle_card.h"

namespace Engine {
class CanvasGroup;
class Text;
class UIImage;
}  // namespace Engine
namespace Project::Building {
class DefenseDragHandler;
}
namespace Project::Meta {
class CardMetaConfig;
}

namespace Project::Gameplay {

class BattleDeckManager;

/// The pieces of a card's look, set on the card template; every one is optional.
struct BattleCardLook {
  Engine::Handle<Engine::UIImage> Frame;     ///< Takes the tier background.
  Engine::Handle<Engine::UIImage> Portrait;  ///< Takes the card's icon.
  Engine::Handle<Engine::Text> Name;
  Engine::Handle<Engine::Text> Level;
  Engine::Handle<Engine::Text> Stat;             ///< Units per shot, or a defense's hit points.
  Engine::Handle<Engine::GameObject> NoMovesShade;  ///< Shown while the card cannot be played.
  /// Sprite by name (tier backgrounds, icons); null or empty keeps the plain colours.
  std::function<Engine::SpriteRef(const std::string&)> SpriteLookup;
  /// Frame colour per tier (Common to Legendary) when no background sprite is found.
  std::array<Engine::Color, 4> TierColors{Engine::Color::Hex(0x8A9BB0), Engine::Color::Hex(0x3E8EDE),
                                          Engine::Color::Hex(0xA45EE5), Engine::Color::Hex(0xF2B233)};
};

class BattleCardUI : public Engine::Component,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
 public:
  static constexpr float DRAG_ALPHA = 0.4f;

  explicit BattleCardUI(BattleCardLook look = {});
  /// Copies the look (remapped by OnCloned) and the tuning; a copy holds no card and no drag.
  BattleCardUI(const BattleCardUI& other);
  ~BattleCardUI() override;

  /// "Alpha when the card has been used."
  float _usedAlpha = 0.3f;

  const BattleCard* GetBattleCard() const { return _battleCard.get(); }
  int HandIndex() const { return _handIndex; }
  Meta::DeckType DeckType() const { return _deckType; }
  bool IsSetup() const { return _isSetup; }
  bool IsUsed() const { return _isUsed; }
  bool IsDragging() const { return _isDragging; }
  /// The running defense drag, or null.
  Building::DefenseDragHandler* DragHandler() const { return _dragHandler.get(); }
  const BattleCardLook& Look() const { return _look; }

  /// The hand this card plays into; BattleDeckManager's instance when never set.
  void SetDeckManager(Engine::Handle<BattleDeckManager> manager) { _deckManager = manager; }
  /// Stores the card and fills the look; full alpha, takes input, no drag or press pending.
  void Setup(const BattleCard& card, Meta::DeckType deckType, const Meta::CardMetaConfig* meta);
  /// Greyed out: alpha `_usedAlpha`, no input.
  void SetUsed();
  /// Full alpha and input again.
  void RestoreCard();
  /// The hand exists, its active deck has a move left, and no opponent phase is running.
  bool HasMoves() const;
  /// Ends a running drag without placing: the ghost goes and the card comes back.
  void CancelDrag();

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;
  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const Engine::CloneMap& map) override;

 private:
  BattleDeckManager* Manager() const;
  bool IsPlayable() const;
  void FillLook(const Meta::CardMetaConfig* meta);
  void SetGroup(float alpha, bool takesInput);
  void DropHandler();

  BattleCardLook _look;
  Engine::Handle<Engine::CanvasGroup> _group;
  Engine::Handle<BattleDeckManager> _deckManager;
  std::unique_ptr<BattleCard> _battleCard;
  Meta::DeckType _deckType = Meta::DeckType::Attack;
  int _handIndex = -1;
  bool _isSetup = false;
  bool _isUsed = false;
  bool _isDragging = false;
  bool _pointerDown = false;
  std::unique_ptr<Building::DefenseDragHandler> _dragHandler;
};

}  // namespace Project::Gameplay
