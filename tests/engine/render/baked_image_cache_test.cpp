#include "engine/render/baked_image_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Long runs of one colour (clear backgrounds), short ones, and pixels that all differ:
// every kind of stretch the file's encoding tells apart.
Image SampleImage() {
  Image image(37, 23);
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      if (y < 5) continue;
      if (y < 9) image.SetPixel(x, y, Rgba8{200, 10, 10, 255});
      else if (x % 3 == 0) image.SetPixel(x, y, Rgba8{1, 2, 3, 4});
      else image.SetPixel(x, y, Rgba8{static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11), static_cast<uint8_t>(x + y), 128});
    }
  return image;
}

class BakedImageCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = fs::temp_directory_path() / ("baked_image_cache_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_dir);
    BakedImageCache::SetDirectory(_dir);
  }
  void TearDown() override {
    BakedImageCache::SetDirectory({});
    fs::remove_all(_dir);
  }
  fs::path OnlyFile() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(_dir)) files.push_back(e.path());
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? fs::path() : files.front();
  }
  fs::path _dir;
};

TEST_F(BakedImageCacheTest, AnImageComesBackAsItWasSavedUnderItsNameAndKey) {
  Image image = SampleImage();
  ASSERT_TRUE(BakedImageCache::Save("Castle_Player", "k1", image, "pivot 0.5 0"));
  std::optional<BakedImageInfo> info = BakedImageCache::Peek("Castle_Player", "k1");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->Width, 37);
  EXPECT_EQ(info->Height, 23);
  EXPECT_EQ(info->Note, "pivot 0.5 0");
  std::optional<Image> back = BakedImageCache::Load("Castle_Player", "k1");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, image);
  EXPECT_FALSE(BakedImageCache::Peek("Castle_Player", "k2").has_value());
  EXPECT_FALSE(BakedImageCache::Save("Castle_Player", "k1", image, std::string(BakedImageCache::MAX_NOTE + 1, 'n')));
  EXPECT_EQ(BakedImageCache::Load("Castle_Player", "k1"), image);  // a refused save leaves the old one

  EXPECT_FALSE(BakedImageCache::Load("Castle_Player", "k2").has_value());  // painted from other sources
  EXPECT_FALSE(BakedImageCache::Load("Castle_Enemy", "k1").has_value());

  // Saved again under the new key, it replaces the old file rather than piling up beside it.
  Image other(4, 4, {9, 9, 9, 9});
  ASSERT_TRUE(BakedImageCache::Save("Castle_Player", "k2", other));
  EXPECT_EQ(BakedImageCache::Load("Castle_Player", "k2"), other);
  EXPECT_FALSE(BakedImageCache::Load("Castle_Player", "k1").has_value());
  OnlyFile();
}

TEST_F(BakedImageCacheTest, NamesThatAreNotFileNamesStayApart) {
  Image a(2, 2, {1, 1, 1, 1}), b(2, 2, {2, 2, 2, 2});
  // A name cannot lead out of the folder.
  ASSERT_TRUE(BakedImageCache::Save("../up", "k", a));
  EXPECT_EQ(OnlyFile().parent_path(), _dir);
  EXPECT_EQ(BakedImageCache::Load("../up", "k"), a);
  // "a/b" and "a_b" share a file name: the second replaces the first, and each knows its own.
  ASSERT_TRUE(BakedImageCache::Save("a/b", "k", a));
  ASSERT_TRUE(BakedImageCache::Save("a_b", "k", b));
  EXPECT_FALSE(BakedImageCache::Load("a/b", "k").has_value());
  EXPECT_EQ(BakedImageCache::Load("a_b", "k"), b);
}

// Whatever happened to the file, reading it gives nothing rather than wrong pixels.
TEST_F(BakedImageCacheTest, ADamagedFileIsAMiss) {
  struct Case {
    const char* What;
    bool HeaderToo;  // Peek, which reads no pixels, sees the damage as well
    std::function<void(std::string&)> Damage;
  };
  // The file: a 48-byte header, the note ("wrap"), then the pixels' runs.
  const std::vector<Case> cases = {
      {"empty", true, [](std::string& s) { s.clear(); }},
      {"cut inside the header", true, [](std::string& s) { s.resize(10); }},
      {"cut inside the pixels", false, [](std::string& s) { s.resize(s.size() - 5); }},
      {"a pixel changed", false, [](std::string& s) { s[s.size() - 2] ^= 0x40; }},
      {"a run length changed", false, [](std::string& s) { s[52] ^= 0x01; }},
      {"the note changed", true, [](std::string& s) { s[49] = 'X'; }},
      {"another format", true, [](std::string& s) { s[0] = 'X'; }},
      {"an absurd size", true, [](std::string& s) { s[16] = s[17] = s[18] = s[19] = '\xff'; }},
      {"a smaller size", true, [](std::string& s) { s[16] ^= 0x01; }},
      {"garbage", true, [](std::string& s) { s.assign(200, '\x7f'); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_TRUE(BakedImageCache::Save("Sky", "k", SampleImage(), "wrap"));
    fs::path file = OnlyFile();
    std::string bytes;
    {
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    c.Damage(bytes);
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    EXPECT_FALSE(BakedImageCache::Load("Sky", "k").has_value());
    EXPECT_EQ(BakedImageCache::Peek("Sky", "k").has_value(), !c.HeaderToo);
  }
}

TEST_F(BakedImageCacheTest, AFolderThatCannotBeWrittenKeepsNothingAndSaysSoOnce) {
  // A plain file where the folder should be: nothing can be made under it.
  { std::ofstream(_dir.string() + ".blocker") << "x"; }
  BakedImageCache::SetDirectory(_dir.string() + ".blocker/art");
  LogCapture cap;
  EXPECT_FALSE(BakedImageCache::Save("Sky", "k", SampleImage()));
  EXPECT_FALSE(BakedImageCache::Save("Ground", "k", SampleImage()));
  EXPECT_FALSE(BakedImageCache::Load("Sky", "k").has_value());
  EXPECT_EQ(cap.Count("[BakedImageCache] "), 1);
  fs::remove(_dir.string() + ".blocker");
}

TEST_F(BakedImageCacheTest, SwitchedOffItNeitherReadsNorWrites) {
  ASSERT_TRUE(BakedImageCache::Save("Sky", "k", SampleImage()));
  BakedImageCache::SetDirectory({});
  EXPECT_FALSE(BakedImageCache::Enabled());
  EXPECT_FALSE(BakedImageCache::Load("Sky", "k").has_value());
  EXPECT_FALSE(BakedImageCache::Save("Ground", "k", SampleImage()));
  BakedImageCache::SetDirectory(_dir);
  EXPECT_TRUE(BakedImageCache::Load("Sky", "k").has_value());
  EXPECT_FALSE(BakedImageCache::Load("Ground", "k").has_value());
}

}  // namespace
}  // namespace Engine
