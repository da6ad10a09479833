/*
 * Plays one match from start to finish and returns what happened as a record. PlayMatch clears the
 * world, switches the store to memory, registers the scenes for this setup and prepares cards and
 * decks; only then does it seed the random stream and load the battle. A reporter in the scene
 * supplies the decision and a tally component the counts, while the headless driver steps the
 * frames. World, scene manager, store and random stream are global state, so matches in one
 * process must run one after another.
 */
#include "game/sim/match_runner.h"

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/store/store.h"
#include "game/gameplay/bot_brain.h"
#include "game/gameplay/opponent_ai.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/deck_slot_config.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/player_deck_manager.h"
#include "game/scenes/launch_settings.h"
#include "game/scenes/match_outcome_reporter.h"
#include "game/scenes/menu_scenes.h"
#include "game/scenes/scene_registry.h"
#include "game/sim/match_tally.h"

namespace Project::Sim {

namespace {

// Safety net only: a match lasts its timer plus the end sequence.
constexpr int FRAME_LIMIT = 60 * 60 * 12;

// Clears every slot first, so no earlier card stays in a slot the list does not reach: 3 ids in a
// deck of 5 slots leave slots 3 and 4 empty. Ids beyond the last slot are ignored.
void FillDeck(Meta::PlayerDeckManager& decks, Meta::DeckType type, const std::vector<std::string>& ids) {
  Meta::PlayerDeck* deck = decks.GetDeck(type);
  if (!deck) return;
  for (int slot = 0; slot < deck->TotalSlots(); ++slot) decks.RemoveCard(type, slot);
  for (int slot = 0; slot < static_cast<int>(ids.size()) && slot < deck->TotalSlots(); ++slot) {
    decks.UnlockSlot(type, slot);
    decks.AssignCard(type, slot, ids[static_cast<size_t>(slot)]);
  }
}

// The player's collection and decks as the setup says, kept across the battle's load.
void PrepareCollection(const MatchSetup& setup) {
  Scenes::EnsureServices();
  auto* collection = Meta::PlayerCardCollection::Instance();
  if (collection) {
    for (Meta::CardInstance* card : collection->GetAllInstances()) card->SetLevel(setup.Level);
    // The cards of both decks are unlocked before the decks are filled further down.
    for (const auto& ids : {setup.Deck.Attack, setup.Deck.Defense})
      for (const std::string& id : ids) collection->UnlockCard(id);
  }
  if (!Meta::PlayerDeckManager::HasInstance()) {
    Engine::GameObject* go = Engine::World::Current().CreateGameObject("[PlayerDeckManager]", nullptr, false);
    go->AddComponent<Meta::PlayerDeckManager>(Meta::CardMetaConfig::Loaded(), Meta::DeckSlotConfig::Loaded());
    go->SetActive(true);
  }
  Meta::PlayerDeckManager* decks = Meta::PlayerDeckManager::Instance();
  decks->Initialize();
  FillDeck(*decks, Meta::DeckType::Attack, setup.Deck.Attack);
  FillDeck(*decks, Meta::DeckType::Defense, setup.Deck.Defense);
}

}  // namespace

MatchRecord PlayMatch(const MatchSetup& setup) {
  Engine::World::Reset();
  Engine::SceneManager::ResetState();
  Engine::Screen::ResetToDefault();
  // Must come before PrepareCollection, so that the services set up there work on the memory store
  // and not on a real save.
  Engine::Store::UseMemory();

  Scenes::LaunchSettings settings;
  settings.Headless = true;
  settings.Autoplay = true;
  settings.AutoplaySkill = setup.Skill;
  settings.Brain = setup.Brain;
  Scenes::RegisterScenes(settings);
  PrepareCollection(setup);

  MatchRecord record;
  record.Setup = setup;
  // Seeded last before the load, so random numbers used up while preparing the collection cannot
  // shift the match's own stream.
  Engine::Random::Seed(setup.Seed);
  Engine::SceneManager::LoadSceneImmediate(setup.Scene);
  auto* reporter = Engine::FindFirstObjectByType<Scenes::MatchOutcomeReporter>();
  if (!reporter) {
    // The scene loaded but has no reporter: the record keeps its setup and stays undecided.
    record.DecidedBy = "not a battle";
    return record;
  }
  std::vector<std::string> cards = setup.Deck.Attack;
  cards.insert(cards.end(), setup.Deck.Defense.begin(), setup.Deck.Defense.end());
  auto* tally = Engine::CreateGameObject("[MatchTally]")->AddComponent<MatchTally>(cards);
  // Handles and not raw pointers, as either object may be destroyed while the match is being
  // stepped.
  Engine::Handle<Scenes::MatchOutcomeReporter> watch(reporter);
  Engine::Handle<MatchTally> tallyHandle(tally);

  // A cap of 90 seconds gives 90 / (1/60) = 5400 frames; the added 0.5 rounds to the nearest
  // frame, since the float division can land just below a whole number. Without a cap the limit is
  // 43200 frames, or 12 minutes of game time.
  int limit = setup.MaxSeconds > 0 ? static_cast<int>(setup.MaxSeconds / SIM_FRAME_TIME + 0.5f) : FRAME_LIMIT;
  Engine::HeadlessDriver driver(SIM_FRAME_TIME);
  long long firstFrame = Engine::Time::FrameCount();
  // Also stops when the reporter is gone, since no decision could be seen after that.
  driver.StepUntil([&] { return !watch || watch->Outcome().Decided; }, limit);

  // The brain the bot played with: the scene's own unless the setup named one.
  if (const auto* bot = Engine::FindFirstObjectByType<Gameplay::OpponentAI>(); bot && bot->Brain())
    record.Setup.Brain = bot->Brain()->Name();
  // If the reporter went away with its scene, the last outcome it left behind is used.
  Scenes::MatchOutcome outcome = watch ? watch->Outcome() : Scenes::MatchOutcomeReporter::Last();
  record.Frames = Engine::Time::FrameCount() - firstFrame;
  // Replaces both sides whole, so this must run before the King's hit points are filled in from
  // the outcome below.
  if (MatchTally* t = tallyHandle.Get()) {
    record.Player = t->Player();
    record.Enemy = t->Enemy();
  }
  record.Decided = outcome.Decided;
  if (outcome.Decided) {
    record.PlayerWon = outcome.PlayerWon;
    record.DecidedBy = outcome.DecidedBy;
    record.Duration = outcome.Duration;
    record.Player.KingHP = outcome.PlayerKingHP;
    record.Enemy.KingHP = outcome.EnemyKingHP;
  } else {
    // With no decision there is no reported duration, so it is worked out from the frames: 5400 of
    // them make 90 seconds.
    record.DecidedBy = "cut short";
    record.Duration = static_cast<float>(record.Frames) * SIM_FRAME_TIME;
  }
  Engine::World::Reset();
  return record;
}

}  // namespace Project::Sim
