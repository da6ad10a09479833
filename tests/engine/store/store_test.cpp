/*
 * Checks how the process-wide current store is chosen and where its file goes by default. The
 * first test swaps SQLite and memory stores through Store and reads back through Store::Current;
 * the second changes environment variables, which ScopedEnv restores.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "temp_folder.h"

using namespace Engine;

namespace {

// Sets or clears an environment variable for the life of the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    // Copied at once, because changing the variable can invalidate the pointer from getenv.
    if (const char* old = std::getenv(name)) _old = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (_old) setenv(_name, _old->c_str(), 1);
    else unsetenv(_name);
  }

 private:
  // Only the pointer is kept, so the name must outlive the scope; the callers pass literals.
  const char* _name;
  std::optional<std::string> _old;
};

TEST(StoreTest, UseSqliteCreatesTheFolderAndKeepsSavesAcrossReopen) {
  TempFolder folder;
  const auto dir = folder / "nested/saves";
  ASSERT_TRUE(Store::UseSqlite(dir));
  EXPECT_TRUE(std::filesystem::exists(dir / "cannonkeep.db"));
  Store::Current().SetString("PlayerProgress", "{}");
  ASSERT_TRUE(Store::Current().Save());

  Store::UseMemory();
  EXPECT_FALSE(Store::Current().HasKey("PlayerProgress"));
  ASSERT_TRUE(Store::UseSqlite(dir));
  EXPECT_EQ(Store::Current().GetString("PlayerProgress"), "{}");
  Store::Set(nullptr);
  EXPECT_FALSE(Store::Current().HasKey("PlayerProgress")) << "null installs a fresh memory store";
}

TEST(StoreTest, DefaultDirectoryFollowsTheUsersDataFolder) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/me");
    EXPECT_EQ(Store::DefaultDirectory(), std::filesystem::path("/data/me/cannonkeep"));
  }
  ScopedEnv home("HOME", "/home/me");
  // The cast gives the list one element type. Unset, empty and relative values all fall back to
  // the folder under HOME.
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/path"}) {
    ScopedEnv xdg("XDG_DATA_HOME", ignored);
    EXPECT_EQ(Store::DefaultDirectory(), std::filesystem::path("/home/me/.local/share/cannonkeep"));
  }
}

}  // namespace
