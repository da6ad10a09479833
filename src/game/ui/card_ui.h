#pragma once
// The card view every card list of the menu uses: the tier frame, the unit's portrait,
// its name (with a shadow), the level badge, an "equipped" mark and the lock overlay.
// A view follows its owned copy: a level-up or an unlock refreshes it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class GameObject;
class Text;
class UIImage;
}  // namespace Engine
namespace Project::Meta {
class CardData;
class CardInstance;
class CardMetaConfig;
}  // namespace Project::Meta

namespace Project::UI {

struct Placement;

struct CardUISettings {
  Engine::Handle<Engine::Text> CardNameText;
  Engine::Handle<Engine::Text> CardNameShadowText;
  Engine::Handle<Engine::Text> CardLevelText;
  Engine::Handle<Engine::UIImage> CardIcon;
  /// The tier picture; also the image a list tints to mark its selection.
  Engine::Handle<Engine::UIImage> CardBackground;
  Engine::Handle<Engine::GameObject> EquippedIndicator;
  Engine::Handle<Engine::GameObject> LockedOverlay;
  /// The level badge; hidden in reward mode.
  Engine::Handle<Engine::GameObject> CardLevelBg;
};

class CardUI : public Engine::Component {
 public:
  explicit CardUI(const CardUISettings& settings = {});

  const Meta::CardData* Data() const { return _data; }
  /// The owned copy shown, or null (a card shown without one reads as level 1).
  Meta::CardInstance* Instance() const { return _instance; }
  Engine::UIImage* Background() const;

  /// Shows the card. Null data logs a warning and changes nothing; a null catalogue keeps the
  /// one given before. The copy, when given, must outlive the view (collection copies do).
  void Setup(const Meta::CardData* data, Meta::CardInstance* instance, const Meta::CardMetaConfig* metaConfig);
  void Refresh();
  void SetEquipped(bool equipped);
  /// Reward mode shows the card as a prize: no level badge, never the lock.
  void SetRewardMode(bool rewardMode);

 protected:
  void OnDestroy() override;

 private:

  Engine::Handle<Engine::Text> _cardNameText;
  Engine::Handle<Engine::Text> _cardNameShadowText;
  Engine::Handle<Engine::Text> _cardLevelText;
  Engine::Handle<Engine::UIImage> _cardIcon;
  Engine::Handle<Engine::UIImage> _cardBackground;
  Engine::Handle<Engine::GameObject> _equippedIndicator;
  Engine::Handle<Engine::GameObject> _lockedOverlay;
  Engine::Handle<Engine::GameObject> _cardLevelBg;
  /// The name's size as built: the largest a name is fitted at.
  float _nameFontSize = 0;
  const Meta::CardMetaConfig* _metaConfig = nullptr;
  const Meta::CardData* _data = nullptr;
  Meta::CardInstance* _instance = nullptr;
  Engine::SubscriptionSet _instanceEvents;
};

/// A child filling a normalised area of a card frame (origin bottom-left), shrunk by `inset`.
Placement CardFramePart(Engine::Rect area, float inset = 0);

/// A card view of the game's card art under `parent`, sized by the placement; set it up with
/// the returned CardUI. Its frame takes touches (lists add buttons or drags to it).
CardUI* BuildCardView(Engine::GameObject* parent, const std::string& name, const Placement& placement);

}  // namespace Project::UI
