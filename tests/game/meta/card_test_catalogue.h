/*
 * Turns a list of short card descriptions into JSON, loads it into the global configuration and
 * returns the catalogue that lists them. Each load replaces whatever configuration was there
 * before.
 */
#pragma once
// Builds small catalogues as configuration text for the card tests.
#include <string>
#include <vector>

#include "engine/store/config_database.h"
#include "game/meta/card_meta_config.h"

namespace CardTestCatalogue {

struct Card {
  std::string Id;
  std::string Category = "Attack";
  std::string Tier = "Common";
  bool Starter = false;
  // Raw JSON that goes into the card unquoted, so it must be a complete array.
  std::string Costs = R"([{"CurrencyKey": "Coins", "BaseCost": 100, "Formula": "Linear", "FlatIncrease": 50}])";
  int MaxLevel = 20;
};

inline std::string CardJson(const Card& c) {
  // Fields are inserted without escaping, so they must not contain quotes or backslashes. The id
  // also serves as object name, card name and prefab.
  return "{\"name\": \"" + c.Id + "\", \"CardId\": \"" + c.Id + "\", \"CardName\": \"" + c.Id + "\", \"Tier\": \"" +
         c.Tier + "\", \"Category\": \"" + c.Category + "\", \"UnitPrefab\": \"" + c.Id +
         "\", \"StartsUnlocked\": " + (c.Starter ? "true" : "false") +
         ", \"Stats\": [{\"StatKey\": \"Health\", \"BaseValue\": 100, \"IncreasePerLevel\": 10}], \"UpgradeCosts\": " +
         c.Costs + ", \"MaxLevel\": " + std::to_string(c.MaxLevel) + "}";
}

/// Clears the configuration and loads the cards plus a catalogue "Test" listing them in order.
inline const Project::Meta::CardMetaConfig* Load(const std::vector<Card>& cards) {
  Engine::Config::Clear();
  std::string text = "{\"CardData\": [";
  std::string ids;
  for (size_t i = 0; i < cards.size(); ++i) {
    text += (i ? ", " : "") + CardJson(cards[i]);
    // Cards A and B give "A", "B": the comma goes before each id but the first.
    ids += (i ? ", \"" : "\"") + cards[i].Id + "\"";
  }
  text += "], \"CardMetaConfig\": [{\"name\": \"Test\", \"CommonBackground\": \"C\", \"RareBackground\": \"R\", "
          "\"EpicBackground\": \"E\", \"LegendaryBackground\": \"L\", \"AllCards\": [" + ids + "]}]}";
  auto result = Engine::Config::LoadText(text, "test-cards.json");
  // Null means the text was refused.
  if (!result.Ok) return nullptr;
  return Engine::Config::Find<Project::Meta::CardMetaConfig>("Test");
}

}  // namespace CardTestCatalogue
