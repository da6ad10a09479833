// A player whose game is killed in the middle of saving the profile never loses a save
// that had completed, and never finds half a profile: hundreds of child processes save the
// profile in a tight loop and are killed at random moments; each restart checks the store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/store/temp_folder.h"
#include "game/player/player_profile_manager.h"

using namespace Project::Player;

namespace {

// The child: loads the profile, then saves one more coin at a time for ever, telling the
// parent each coin total once its save has completed.
[[noreturn]] void SaveForEver(const std::filesystem::path& folder, int report) {
  Engine::Log::SetEcho(false);
  if (!Engine::Store::UseSqlite(folder)) _exit(2);
  auto* m = Engine::World::Current().CreateGameObject("Profiles")->AddComponent<PlayerProfileManager>();
  for (;;) {
    m->AddCoins(1, false);
    m->SetExtension("Note", PlayerProfileManager::PROFILE_PREF_KEY + std::to_string(m->Coins()), false);
    m->SaveProfile();
    if (m->HasUnsavedChanges()) _exit(3);
    int coins = m->Coins();
    if (write(report, &coins, sizeof coins) != sizeof coins) _exit(4);
  }
}

// Spins for about the given time: the kill lands anywhere within a save, without sleeping.
void Spin(std::chrono::microseconds span) {
  auto until = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < until) {
  }
}

TEST(ProfileKillTest, EveryRestartLoadsAWholeProfileNoOlderThanTheLastCompletedSave) {
  TempFolder folder;
  std::mt19937 random(20261230);
  int lastCompleted = 0;
  for (int kill = 0; kill < 300; ++kill) {
    // No store connection may cross the fork.
    Engine::World::Reset();
    Engine::Store::UseMemory();
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      SaveForEver(folder.Path(), pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // Wait for the child's first completed save, then kill it a random moment later.
    int coins = 0;
    ASSERT_EQ(read(pipeEnds[0], &coins, sizeof coins), static_cast<ssize_t>(sizeof coins)) << "the child saved nothing";
    lastCompleted = coins;
    Spin(std::chrono::microseconds(random() % 4000));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;
    while (read(pipeEnds[0], &coins, sizeof coins) == static_cast<ssize_t>(sizeof coins)) lastCompleted = coins;
    close(pipeEnds[0]);

    Engine::LogCapture log;
    ASSERT_TRUE(Engine::Store::UseSqlite(folder.Path()));
    auto* m = Engine::World::Current().CreateGameObject("Profiles")->AddComponent<PlayerProfileManager>();
    SCOPED_TRACE("kill " + std::to_string(kill));
    EXPECT_FALSE(log.Contains("Unreadable")) << "the stored profile is whole";
    // A save may have completed after its last report; none that was reported is lost.
    EXPECT_GE(m->Coins(), lastCompleted);
    EXPECT_LE(m->Coins(), lastCompleted + 1);
    EXPECT_EQ(m->GetExtension<std::string>("Note", ""), PlayerProfileManager::PROFILE_PREF_KEY + std::to_string(m->Coins()))
        << "the extension is from the same save as the coins";
    auto backup = PlayerProfile::FromJson(Engine::Store::Current().GetString(PlayerProfileManager::PROFILE_BACKUP_KEY));
    if (m->Coins() > 1) {
      EXPECT_TRUE(backup && backup->Coins() == m->Coins() - 1) << "the backup is the save before";
    }
    lastCompleted = m->Coins();
    if (HasFailure()) break;
  }
  Engine::World::Reset();
  Engine::Store::UseMemory();
}

}  // namespace
