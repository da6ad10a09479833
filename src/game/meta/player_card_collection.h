#pragma once
// Every card the player owns (one copy per catalogue card), kept in the profile
// extension "CardCollection". A long-lived single instance.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "game/core/deck_type.h"
#include "game/meta/card_instance.h"
#include "game/meta/card_meta_config.h"

namespace Project::Meta {

class PlayerCardCollection : public Engine::Component, public Engine::SingleInstance<PlayerCardCollection> {
 public:
  static constexpr bool PERSISTENT = true;
  static constexpr const char* COLLECTION_KEY = "CardCollection";
  /// Profile extension that keeps a stored collection that could not be read.
  static constexpr const char* UNREADABLE_COLLECTION_KEY = "CardCollection_Unreadable";

  /// Without a catalogue the loaded CardMetaConfig is used (if any).
  explicit PlayerCardCollection(const CardMetaConfig* catalogue = nullptr) : _cardMetaConfig(catalogue) {}
  /// A service is never copied along with its object.
  PlayerCardCollection(const PlayerCardCollection&) = delete;

  /// After a card is added, unlocked or upgraded.
  Engine::Event<> OnCollectionChanged;
  bool _enableDebugLogs = false;

  const CardMetaConfig* GetCardMetaConfig() const { return _cardMetaConfig; }
  /// The copy, or null. Copies live as long as the collection.
  CardInstance* GetCardInstance(std::string_view cardId) const;
  bool HasCard(std::string_view cardId) const { return GetCardInstance(cardId) != nullptr; }
  /// New lists in collection order.
  std::vector<CardInstance*> GetAllInstances() const;
  std::vector<CardInstance*> GetUnlockedInstances() const;
  /// Copies whose catalogue card exists and has the category.
  std::vector<CardInstance*> GetInstancesByCategory(CardCategory category) const;
  /// King deck -> King cards, Defense deck -> Defense cards, anything else -> Attack cards.
  std::vector<CardInstance*> GetInstancesForDeckType(DeckType deckType) const;

  /// False when the id is already owned. Saves and raises OnCollectionChanged.
  bool AddCard(const std::string& cardId, bool unlocked, int level = 1);
  /// False when not owned or already unlocked. Saves and raises OnCollectionChanged.
  bool UnlockCard(std::string_view cardId);
  /// Writes every copy to the profile and saves it; nothing without a profile.
  void SaveCollection();
  /// Reads the stored copies, then adds every catalogue card not yet owned (and saves if any).
  void LoadCollection();
  void Initialize();
  bool IsInitialized() const { return _isInitialized; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HandleCardUpgraded(const CardData& data, CardInstance& instance);
  void Log(const std::string& message) const;
  int IndexOf(std::string_view cardId) const;

  const CardMetaConfig* _cardMetaConfig = nullptr;
  std::vector<std::unique_ptr<CardInstance>> _collection;
  bool _isInitialized = false;
};

}  // namespace Project::Meta
