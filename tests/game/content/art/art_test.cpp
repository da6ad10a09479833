/*
 * Asks for sprites by name, reads their pixels, and either measures them for size, pivot, colour
 * and transparency or compares them with a second painting made another way. The cases share one
 * texture cache, so those that depend on a fresh painting clear it first. Painting on workers and
 * the folder for baked images are shared settings too, switched on inside a case and put back
 * before it ends. The last two cases compose whole pictures and save them for a person to judge.
 */
#include "game/content/art/art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/render/baked_image_cache.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture_cache.h"
#include "engine/store/json_record.h"
#include "game/content/art/contact_sheet.h"
#include "game/content/art/image_effects.h"
#include "game/content/art/paint_ahead.h"
#include "game/content/art/painter.h"

using Project::Combat::UnitOwner;
using Project::Content::Art;
using Project::Content::ButtonColor;

namespace {

// The sprite's pixels (every Art sprite covers its whole texture).
const Engine::Image& Pixels(const Engine::SpriteRef& s) { return s->GetTexture()->Pixels(); }

float AlphaAt(const Engine::SpriteRef& s, int x, int y) { return Pixels(s).GetPixel(x, y).a / 255.f; }

Engine::Vector2 PivotPixel(const Engine::SpriteRef& s) { return s->PivotPixels(); }

// Blue minus red over the clearly coloured pixels: positive for a blue side, negative for a red one.
float BlueOverRed(const Engine::Image& image) {
  double sum = 0;
  for (const Engine::Rgba8& p : image.Pixels()) {
    if (p.a < 200) continue;
    int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    // A spread under 60 between the strongest and weakest channel is close to grey and says
    // nothing about the side.
    if (hi - lo < 60) continue;
    sum += static_cast<int>(p.b) - static_cast<int>(p.r);
  }
  // Divides by the whole pixel count, skipped pixels included, so empty space lowers the result:
  // 100 pixels with a difference of 150 in an image of 1000 give 15. Compare it between sprites
  // with similar outlines.
  return static_cast<float>(sum / static_cast<double>(image.Pixels().size()));
}

Engine::Json::Value ReadData(const std::string& file) {
  std::ifstream in(std::string(CANNONKEEP_DATA_DIR) + "/" + file);
  std::stringstream text;
  text << in.rdbuf();
  Engine::Json::Value value;
  std::string error;
  // A file that cannot be opened leaves the text empty, which is not valid JSON, so it shows up
  // here as a parse failure with the file's name.
  EXPECT_TRUE(Engine::Json::Parse(text.str(), value, error, true)) << file << ": " << error;
  return value;
}

// Art is painted when its pixels are first read, at the size its sprite was cut for.
TEST(ArtTest, EverySpriteIsPaintedOnceWithSomethingOnIt) {
  // Sprites whose pixels an earlier case has read would no longer be deferred, and the check below
  // would fail for them.
  Engine::TextureCache::Clear();
  for (const std::string& name : Art::Names()) {
    SCOPED_TRACE(name);
    Engine::SpriteRef sprite = Art::Sprite(name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), name);
    const Engine::TextureRef& texture = sprite->GetTexture();
    EXPECT_TRUE(texture->IsDeferred());
    // Taken before the first read of the pixels, so these are the measured sizes that the painted
    // image must match afterwards.
    const int width = texture->Width(), height = texture->Height();
    Engine::LogCapture cap;
    EXPECT_FALSE(Pixels(sprite).Empty());
    EXPECT_FALSE(texture->IsDeferred());
    EXPECT_EQ(cap.Count("[Texture] "), 0);  // painted at the size measured without painting
    EXPECT_EQ(Pixels(sprite).Width(), width);
    EXPECT_EQ(Pixels(sprite).Height(), height);
    EXPECT_EQ(sprite->Region().Size(), (Engine::Vector2{static_cast<float>(width), static_cast<float>(height)}));
    EXPECT_GE(sprite->Pivot().x, 0.f);
    EXPECT_LE(sprite->Pivot().x, 1.f);
    EXPECT_GE(sprite->Pivot().y, 0.f);
    EXPECT_LE(sprite->Pivot().y, 1.f);
    EXPECT_GT(Project::Content::ImageEffects::OpaqueFraction(Pixels(sprite)), 0.03f);
    EXPECT_EQ(Art::Sprite(name), sprite);  // cached, not painted again
  }
}

TEST(ArtTest, UnitsStandOnTheirFeetAtReadableSizes) {
  struct Case {
    const char* Kind;
    float MinHeight, MaxHeight;
  };
  // Heights in world units, weapons included; the battlefield camera shows about 14 units of height.
  const Case cases[] = {{"Scout", 0.55f, 0.8f},   {"Soldier", 0.65f, 0.9f}, {"Archer", 0.65f, 0.9f}, {"Knight", 0.85f, 1.1f},
                        {"Spearman", 1.0f, 1.3f}, {"Giant", 1.45f, 1.8f},   {"King", 0.95f, 1.2f}};
  for (const Case& c : cases) {
    for (UnitOwner owner : {UnitOwner::Player, UnitOwner::Enemy}) {
      SCOPED_TRACE(Art::UnitSpriteName(c.Kind, owner));
      Engine::SpriteRef s = Art::UnitSprite(c.Kind, owner);
      ASSERT_NE(s, nullptr);
      EXPECT_FLOAT_EQ(s->PixelsPerUnit(), Art::WORLD_PIXELS_PER_UNIT);
      EXPECT_GE(s->Size().y, c.MinHeight);
      EXPECT_LE(s->Size().y, c.MaxHeight);
      // Boots touch the pivot row; below it there is only the faint ground shadow.
      Engine::Vector2 pivot = PivotPixel(s);
      float feet = 0;
      // Scans 41 columns around the pivot, two rows above it, and keeps the strongest alpha. One
      // solid pixel is enough, so a gap between the legs does not matter.
      for (int dx = -20; dx <= 20; ++dx) feet = std::max(feet, AlphaAt(s, static_cast<int>(pivot.x) + dx, static_cast<int>(pivot.y) + 2));
      EXPECT_GT(feet, 0.9f);
      // Three rows below the pivot the whole width must stay under half alpha, so no boot or
      // weapon may reach down there.
      for (int x = 0; x < Pixels(s).Width(); ++x) EXPECT_LT(AlphaAt(s, x, static_cast<int>(pivot.y) - 3), 0.5f);
    }
  }
  // The unit data names its kings by side, while the art has one King look for both; the two names
  // must lead to the same cached sprite.
  EXPECT_EQ(Art::UnitSprite("PlayerKing", UnitOwner::Player), Art::UnitSprite("King", UnitOwner::Player));
  EXPECT_EQ(Art::UnitSprite("EnemyKing", UnitOwner::Enemy), Art::UnitSprite("King", UnitOwner::Enemy));
}

TEST(ArtTest, ThePlayerIsBlueAndTheEnemyRed) {
  std::vector<std::string> pieces;
  for (const char* kind : {"Soldier", "Knight", "Scout", "Archer", "Spearman", "Giant", "King"}) pieces.push_back(kind);
  for (const char* id : {"Wall", "ArcherTower", "CannonTower", "Mine", "SpikeTrap"}) pieces.push_back(id);
  for (const char* other : {"Castle", "CannonBase", "CannonBarrel"}) pieces.push_back(other);
  for (const std::string& piece : pieces) {
    SCOPED_TRACE(piece);
    // Tries the three naming families in turn: unit, building, then the plain sprite name. Castle,
    // for example, is neither of the first two and ends up as Castle_Player.
    auto look = [&](UnitOwner owner) {
      Engine::SpriteRef s = Art::UnitSprite(piece, owner);
      if (!s) s = Art::BuildingSprite(piece, owner);
      if (!s) s = Art::Sprite(piece + "_" + Project::Combat::ToString(owner));
      return s;
    };
    Engine::LogCapture quiet;  // the kind lookups above warn for the other families
    Engine::SpriteRef player = look(UnitOwner::Player), enemy = look(UnitOwner::Enemy);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    // The measure is an average over channel values of 0 to 255. Only the gap between the two
    // sides counts, so a piece with much brown or gold in it can still pass.
    EXPECT_GT(BlueOverRed(Pixels(player)), BlueOverRed(Pixels(enemy)) + 2.f);
  }
}

TEST(ArtTest, DefensesFillTheirFootprintAndDataNamesExist) {
  Engine::Json::Value buildings = ReadData("buildings.json");
  ASSERT_TRUE(buildings.contains("BuildingData"));
  for (const auto& record : buildings["BuildingData"]) {
    std::string id = record["BuildingId"].get<std::string>();
    SCOPED_TRACE(id);
    for (UnitOwner owner : {UnitOwner::Player, UnitOwner::Enemy}) {
      Engine::SpriteRef s = Art::BuildingSprite(id, owner);
      ASSERT_NE(s, nullptr);
      // The footprint comes from the building data and the size from the art, so changing one
      // without the other fails here.
      EXPECT_FLOAT_EQ(s->Size().x, record["Footprint"][0].get<float>());
      EXPECT_FLOAT_EQ(s->Size().y, record["Footprint"][1].get<float>());
      EXPECT_EQ(s->Pivot(), (Engine::Vector2{0.5f, 0.f}));
    }
    EXPECT_TRUE(Art::Has(record["Sprite"].get<std::string>()));
  }
  Engine::Json::Value cards = ReadData("cards.json");
  for (const auto& card : cards["CardData"]) EXPECT_TRUE(Art::Has(card["Icon"].get<std::string>())) << card["Icon"];
  for (const char* key : {"CommonBackground", "RareBackground", "EpicBackground", "LegendaryBackground"})
    EXPECT_TRUE(Art::Has(cards["CardMetaConfig"][0][key].get<std::string>())) << key;
}

TEST(ArtTest, TheBarrelTurnsAboutItsTrunnionOnTheCarriage) {
  Project::Content::CannonLayout layout = Art::Cannon();
  for (UnitOwner owner : {UnitOwner::Player, UnitOwner::Enemy}) {
    Engine::SpriteRef base = Art::Sprite("CannonBase_" + Project::Combat::ToString(owner));
    Engine::SpriteRef barrel = Art::Sprite("CannonBarrel_" + Project::Combat::ToString(owner));
    ASSERT_NE(base, nullptr);
    ASSERT_NE(barrel, nullptr);
    // The layout offset is in world units, so it is scaled by the sprite's pixels per unit before
    // being added to the pivot pixel. The base must be solid at that point, or the barrel would
    // turn about empty space.
    Engine::Vector2 trunnion = PivotPixel(base) + layout.Trunnion * base->PixelsPerUnit();
    EXPECT_GT(AlphaAt(base, static_cast<int>(trunnion.x), static_cast<int>(trunnion.y)), 0.9f);
    Engine::Vector2 pivot = PivotPixel(barrel);
    EXPECT_GT(AlphaAt(barrel, static_cast<int>(pivot.x), static_cast<int>(pivot.y)), 0.9f);
    // The muzzle is the front end of the barrel: solid just behind it, nothing beyond.
    Engine::Vector2 muzzle = pivot + layout.Muzzle * barrel->PixelsPerUnit();
    // Samples 3 pixels behind the muzzle and 10 rows above it, then 3 pixels in front at its own
    // height. A muzzle offset that no longer matches the drawn barrel fails one of the two.
    EXPECT_GT(AlphaAt(barrel, static_cast<int>(muzzle.x) - 3, static_cast<int>(muzzle.y) + 10), 0.9f);
    EXPECT_LT(AlphaAt(barrel, static_cast<int>(muzzle.x) + 3, static_cast<int>(muzzle.y)), 0.1f);
    EXPECT_GT(layout.Muzzle.x, 0.8f);
  }
}

TEST(ArtTest, BackgroundsTileSidewaysWithoutASeam) {
  for (const char* name : {"Sky", "Ground"}) {
    SCOPED_TRACE(name);
    Engine::SpriteRef s = Art::Sprite(name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetTexture()->Wrap(), Engine::WrapMode::Repeat);
    const Engine::Image& img = Pixels(s);
    // Sums the channel differences between two columns and averages them over the rows, so the
    // result does not depend on the height.
    auto columnStep = [&](int a, int b) {
      double sum = 0;
      for (int y = 0; y < img.Height(); ++y) {
        Engine::Rgba8 p = img.GetPixel(a, y), q = img.GetPixel(b, y);
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
      }
      return sum / img.Height();
    };
    double typical = 0;
    for (int x = 0; x + 1 < img.Width(); ++x) typical += columnStep(x, x + 1);
    typical /= img.Width() - 1;
    // When tiled, the last column sits beside column 0, so that step may not stand out from the
    // ones inside the picture. A typical step of 2 allows 6; the added 1 leaves some room when the
    // picture is almost flat sideways.
    EXPECT_LE(columnStep(img.Width() - 1, 0), 2.5 * typical + 1.0);
  }
}

TEST(ArtTest, TheEnemyCastleIsThePlayersMirrored) {
  const Engine::Image& player = Pixels(Art::Sprite("Castle_Player"));
  Engine::Image mirrored = Project::Content::ImageEffects::MirroredX(Pixels(Art::Sprite("Castle_Enemy")));
  ASSERT_EQ(player.Width(), mirrored.Width());
  ASSERT_EQ(player.Height(), mirrored.Height());
  int differing = 0;
  // Compares alpha alone, because the two castles differ in colour. A difference of up to 8 out of
  // 255 is let through, but a single pixel beyond that fails the case.
  for (size_t i = 0; i < player.Pixels().size(); ++i) differing += std::abs(player.Pixels()[i].a - mirrored.Pixels()[i].a) > 8;
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(Art::Sprite("Castle_Enemy")->Pivot(), (Engine::Vector2{0.5f, 0.f}));
}

TEST(ArtTest, ButtonsAndPanelsAreMadeAtTheAskedSizeOncePerSize) {
  Engine::SpriteRef a = Art::Button(ButtonColor::Green, 300, 90);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Pixels(a).Width(), 300);
  EXPECT_EQ(Pixels(a).Height(), 90);
  // Asking again with the same colour and size must return the same sprite, while the next line
  // shows that colour is part of what tells buttons apart.
  EXPECT_EQ(Art::Button(ButtonColor::Green, 300, 90), a);
  EXPECT_NE(Art::Button(ButtonColor::Red, 300, 90), a);
  Engine::SpriteRef panel = Art::Panel(500, 700);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Pixels(panel).Width(), 500);
  EXPECT_EQ(Pixels(panel).Height(), 700);
  // The panel lets the scene behind show through.
  Engine::Rgba8 centre = Pixels(panel).GetPixel(250, 350);
  EXPECT_GT(centre.a, 150);
  EXPECT_LT(centre.a, 250);

  Engine::LogCapture cap;
  // A zero or negative side must give null and a log line instead of an empty image; the two calls
  // account for the count of 2.
  EXPECT_EQ(Art::Button(ButtonColor::Blue, 0, 90), nullptr);
  EXPECT_EQ(Art::Panel(100, -1), nullptr);
  EXPECT_EQ(cap.Count("[Art] "), 2);
}

TEST(ArtTest, UnknownNamesWarnAndGiveNothing) {
  Engine::LogCapture cap;
  EXPECT_FALSE(Art::Has("Dragon_Player"));
  EXPECT_EQ(Art::Sprite("Dragon_Player"), nullptr);
  EXPECT_EQ(Art::UnitSprite("Dragon", UnitOwner::Player), nullptr);
  EXPECT_EQ(Art::BuildingSprite("Moat", UnitOwner::Enemy), nullptr);
  EXPECT_TRUE(cap.Contains("[Art] Unknown sprite 'Dragon_Player'"));
  EXPECT_TRUE(cap.Contains("[Art] No unit look for the kind 'Dragon'"));
  EXPECT_TRUE(cap.Contains("[Art] No building look for the id 'Moat'"));
}

TEST(ArtTest, LayoutAreasLieOnTheirArt) {
  // Areas are given as fractions of the sprite, so they must lie within 0 to 1 on both axes, with
  // the edges allowed.
  auto inside = [](const Engine::Rect& r) { return r.x >= 0 && r.y >= 0 && r.x + r.width <= 1 && r.y + r.height <= 1; };
  Engine::Rect portrait = Art::CardPortraitArea(), name = Art::CardNameArea(), plaque = Art::GateLabelArea();
  EXPECT_TRUE(inside(portrait));
  EXPECT_TRUE(inside(name));
  EXPECT_TRUE(inside(plaque));
  EXPECT_FALSE(portrait.Overlaps(name));
  for (const char* card : {"CardBack_Common", "CardBack_Rare", "CardBack_Epic", "CardBack_Legendary"}) {
    const Engine::Image& img = Pixels(Art::Sprite(card));
    Engine::Vector2 c = portrait.Center();
    // Turns the fractional centre into a pixel, which must be fully opaque so that nothing behind
    // the card shows through in the middle of the portrait.
    EXPECT_EQ(img.GetPixel(static_cast<int>(c.x * img.Width()), static_cast<int>(c.y * img.Height())).a, 255) << card;
  }
  const Engine::Image& gate = Pixels(Art::Sprite("Gate_Multiply"));
  Engine::Vector2 c = plaque.Center();
  EXPECT_EQ(gate.GetPixel(static_cast<int>(c.x * gate.Width()), static_cast<int>(c.y * gate.Height())).a, 255);
}

// With a window, art is painted on workers as soon as it is asked for; the pixels must be
// those painted on the spot, whether a worker or the first read gets to a painting first.
TEST(ArtTest, PaintingAheadOnWorkersGivesTheSamePixels) {
  const std::vector<std::string> names = {"Sky", "Castle_Enemy", "Soldier_Player", "Wall_Enemy", "Button_Green", "Icon_Coin"};
  std::vector<Engine::Image> inline_;
  Engine::TextureCache::Clear();
  // Stores copies of the pixels, which stay valid after the cache is cleared for the second round.
  for (const std::string& name : names) inline_.push_back(Pixels(Art::Sprite(name)));

  Engine::TextureCache::Clear();
  Project::Content::PaintAhead::SetEnabled(true);
  std::vector<Engine::SpriteRef> ahead;
  // Asks for the whole list before reading any pixels; reading inside this loop would leave the
  // workers little chance to get to a painting first.
  for (const std::string& name : names) ahead.push_back(Art::Sprite(name));
  Project::Content::PaintAhead::SetEnabled(false);
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(Pixels(ahead[i]), inline_[i]) << names[i];
}

// The painter takes pixels far from an outline in runs along a row. Every shape must come
// out as if each pixel had been painted alone: here each is, on a canvas of one pixel.
TEST(ArtTest, PaintingInRunsGivesThePixelsPaintedOneByOne) {
  using Project::Content::Brush;
  using Project::Content::Painter;
  using Project::Content::Shape;
  using Engine::Color;
  struct Case {
    const char* What;
    std::function<void(Painter&)> Paint;
  };
  // The colour changes with height, so a run that picks its colour from the wrong place shows up
  // where a flat colour would hide it.
  const Brush shaded = Brush::Vertical(0, Color::Hex(0x204060), 48, Color::Hex(0xE0C080));
  const std::vector<Case> cases = {
      {"a circle and an ellipse", [&](Painter& p) {
         p.Fill(Shape::Circle({20, 24}, 13), shaded);
         p.Fill(Shape::Ellipse({30, 16}, 14, 5), Color(1, 0, 0, 0.6f));
       }},
      {"a soft glow", [&](Painter& p) { p.Fill(Shape::Circle({24, 24}, 6), Color(1, 1, 0.8f, 0.7f), 18); }},
      {"a turned star and a band round a box", [&](Painter& p) {
         p.Fill(Shape::Star({24, 24}, 5, 20, 8).Rotated(17, {24, 24}), shaded);
         p.Stroke(Shape::RoundedRect({4, 6, 40, 30}, 7), 3, Color::Hex(0x101010));
       }},
      {"ridges cut from ridges", [&](Painter& p) {
         auto ridge = [](float base, float amp) {
           // The curve is base + amp * sin(0.3x) for x from 0 to 48. It never rises above base +
           // amp, so the upper bound of base + amp + 1 clears it, and amp * 0.3 is its steepest
           // slope. For ridge(30, 5) those are 36 and 1.5.
           return Shape::Below([=](float x) { return base + amp * std::sin(x * 0.3f); }, 0, 48, 0, base + amp + 1, amp * 0.3f);
         };
         p.Fill(ridge(30, 5).Subtract(ridge(18, 3)), shaded);
       }},
      {"a clipped tapered line and an arc", [&](Painter& p) {
         p.PushClip(Shape::Circle({24, 24}, 18));
         p.Fill(Shape::TaperedCapsule({2, 4}, {46, 40}, 14, 3), shaded);
         p.PopClip();
         p.Fill(Shape::Arc({24, 24}, 15, 4, 30, 250).Scaled(1.2f, {24, 24}), Color(0, 0.5f, 1, 0.8f));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Whole numbers and a power of two keep the pixel-to-design sums exact on either canvas.
    const Engine::Vector2 origin{3, 2};
    const float scale = 2;
    Painter whole(100, 100);
    whole.SetView(origin, scale);
    c.Paint(whole);
    Engine::Image expected(100, 100);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        Painter one(1, 1);
        // Shifts the view so that the single pixel covers the same spot as pixel (x, y) of the
        // large canvas. For x = 10 the origin becomes 3 - 10 = -7, and pixel 10 seen from 3 and
        // pixel 0 seen from -7 are both 7 away.
        one.SetView(origin - Engine::Vector2{static_cast<float>(x), static_cast<float>(y)}, scale);
        c.Paint(one);
        expected.SetPixel(x, y, one.ToImage().GetPixel(0, 0));
      }
    EXPECT_EQ(whole.ToImage(), expected);
  }
}

// A unit's frames are painted from its standing look. Asking for a frame before that look
// was ever drawn must not leave the look painted blank by the frame's measuring run.
TEST(ArtTest, AFrameAskedForFirstLeavesTheStandingLookIntact) {
  Engine::TextureCache::Clear();
  const Engine::Image standing = Pixels(Art::Sprite("Knight_Enemy"));
  // The second clearing is the point of the case: the frame is now asked for while its standing
  // look has not been painted.
  Engine::TextureCache::Clear();
  std::vector<Engine::SpriteRef> run = Art::UnitFrames("Knight", UnitOwner::Enemy, Project::Content::UnitClip::Run);
  ASSERT_FALSE(run.empty());
  EXPECT_EQ(Pixels(Art::Sprite("Knight_Enemy")), standing);
  EXPECT_GT(Project::Content::ImageEffects::OpaqueFraction(Pixels(run.front())), 0.03f);
}

// Art baked to disk by one run is read back by the next. What comes back is what would be
// painted; a damaged file is painted again (and baked afresh) and a folder that cannot be
// written only means painting every time.
TEST(ArtTest, BakedArtOnDiskGivesThePaintedPixels) {
  namespace fs = std::filesystem;
  // A world sprite, a frame painted from another sprite, a UI sprite, an effect, and one that wraps.
  const std::vector<std::string> names = {"Castle_Player", "Soldier_Player_Run1", "Button_Red", "Effect_Smoke2", "Ground"};
  std::vector<Engine::Image> painted;
  std::vector<Engine::SpriteRef> sprites;
  Engine::TextureCache::Clear();
  for (const std::string& name : names) {
    // Keeps the sprites as well as the images, because their pivots, scales and wrap modes are
    // compared after the cache has been cleared.
    sprites.push_back(Art::Sprite(name));
    painted.push_back(Pixels(sprites.back()));
  }

  fs::path dir = fs::temp_directory_path() / "art_test_baked";
  // Removes what an interrupted earlier run may have left, so that the first pass starts without
  // baked files.
  fs::remove_all(dir);
  Engine::BakedImageCache::SetDirectory(dir);
  auto everyName = [&](const char* when) {
    // Without this the sprites would come straight from memory and the files on disk would not be
    // tried.
    Engine::TextureCache::Clear();
    for (size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE(names[i] + ", " + when);
      Engine::SpriteRef s = Art::Sprite(names[i]);
      // Cut as the painting was, before any pixels are read.
      EXPECT_EQ(s->Pivot(), sprites[i]->Pivot());
      EXPECT_EQ(s->PixelsPerUnit(), sprites[i]->PixelsPerUnit());
      EXPECT_EQ(s->GetTexture()->Wrap(), sprites[i]->GetTexture()->Wrap());
      EXPECT_EQ(s->GetTexture()->Width(), painted[i].Width());
      EXPECT_EQ(Pixels(s), painted[i]);
    }
  };
  everyName("baking");
  ASSERT_TRUE(fs::exists(dir / "Castle_Player.baked"));
  everyName("read back");
  // Cuts the file down to 100 bytes. The pass after it must still give the right pixels, and the
  // size check then shows that the file was written again.
  fs::resize_file(dir / "Castle_Player.baked", 100);
  everyName("one file damaged");
  EXPECT_GT(fs::file_size(dir / "Castle_Player.baked"), 100u);

  { std::ofstream(dir / "blocker") << "x"; }
  // The blocker is an ordinary file, so no folder can be made beneath it, whatever rights the test
  // runs with.
  Engine::BakedImageCache::SetDirectory(dir / "blocker" / "art");
  everyName("cannot write");
  Engine::BakedImageCache::SetDirectory({});
  fs::remove_all(dir);
}

TEST(ArtTest, ArtIsPaintedAgainAfterTheCacheIsCleared) {
  // Holding the old sprite keeps its address in use, so the new one cannot land on the same
  // address and look unchanged.
  Engine::SpriteRef before = Art::Sprite("Icon_Coin");
  Engine::TextureCache::Clear();
  Engine::SpriteRef after = Art::Sprite("Icon_Coin");
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  EXPECT_EQ(Pixels(after), Pixels(before));
}

// Draws a sprite into a picture of the world: its pivot at `at`, turned by `degrees`, mirrored when `flip`.
struct WorldPicture {
  Engine::Image Image;
  float PixelsPerUnit;
  // The world position of the picture's pixel (0, 0).
  Engine::Vector2 MinCorner;

  // Works backwards: for each picture pixel near the pivot it finds the sprite pixel that belongs
  // there. Going forwards from sprite pixels would leave holes when a sprite is enlarged or
  // turned. Pixels are blended over what is there, so later stamps cover earlier ones.
  void Stamp(const Engine::SpriteRef& s, Engine::Vector2 at, float scale = 1, float degrees = 0, bool flip = false) {
    const Engine::Image& src = Pixels(s);
    float k = PixelsPerUnit * scale / s->PixelsPerUnit();  // picture pixels per sprite pixel
    float radians = degrees * Engine::Mathf::Deg2Rad, c = std::cos(radians), sn = std::sin(radians);
    Engine::Vector2 centre = (at - MinCorner) * PixelsPerUnit;
    // Width plus height is at least as long as the diagonal, so a square with this reach holds the
    // sprite at any angle, as long as its pivot lies within it.
    float reach = (std::fabs(src.Width()) + std::fabs(src.Height())) * k;
    for (int y = static_cast<int>(centre.y - reach); y < static_cast<int>(centre.y + reach); ++y) {
      for (int x = static_cast<int>(centre.x - reach); x < static_cast<int>(centre.x + reach); ++x) {
        if (!Image.InBounds(x, y)) continue;
        Engine::Vector2 d{static_cast<float>(x) + 0.5f - centre.x, static_cast<float>(y) + 0.5f - centre.y};
        // Turns the offset back by the angle and then undoes the scale. At 90 degrees, an offset
        // straight up in the picture becomes one to the right in the sprite.
        Engine::Vector2 local{(d.x * c + d.y * sn) / k, (-d.x * sn + d.y * c) / k};
        // Mirrors about the pivot in the sprite's own space, before the turn is applied. A
        // mirrored sprite therefore needs the opposite angle, as with the enemy barrel at -25
        // degrees.
        if (flip) local.x = -local.x;
        Engine::Vector2 texel = local + s->PivotPixels();
        // Rounds down instead of cutting off the fraction, since a cast alone would turn -0.5 into
        // 0 and repeat the first column or row.
        Engine::Rgba8 p = src.GetPixel(static_cast<int>(std::floor(texel.x)), static_cast<int>(std::floor(texel.y)));
        if (p.a > 0) Image.BlendPixel(x, y, p.ToColor());
      }
    }
  }
};

// A mock battle at the phone's scale (about 69 pixels to a unit): build/<dir>/art_battle.png.
TEST(ArtTest, BattlefieldPreviewAtPhoneScale) {
  // At 68.6 pixels to a unit, 1650 by 760 pixels show about 24 by 11 units. With the corner at
  // (-12, -2), the ground line y = 0 falls at about row 137.
  WorldPicture w{Engine::Image(1650, 760, {255, 255, 255, 255}), 68.6f, {-12, -2}};
  w.Stamp(Art::Sprite("Sky"), {0, -0.6f});
  for (float x : {-12.f, -4.f, 4.f, 12.f}) w.Stamp(Art::Sprite("Ground"), {x, 0});
  w.Stamp(Art::Sprite("Castle_Player"), {-10.2f, 0});
  w.Stamp(Art::Sprite("Castle_Enemy"), {10.2f, 0});
  w.Stamp(Art::UnitSprite("King", UnitOwner::Player), {-9.4f, 0});
  w.Stamp(Art::UnitSprite("King", UnitOwner::Enemy), {9.4f, 0}, 1, 0, true);
  Project::Content::CannonLayout cannon = Art::Cannon();
  for (UnitOwner owner : {UnitOwner::Player, UnitOwner::Enemy}) {
    bool enemy = owner == UnitOwner::Enemy;
    float side = enemy ? 1.f : -1.f;
    std::string suffix = std::string("_") + Project::Combat::ToString(owner);
    Engine::Vector2 at{7.6f * side, 0};
    // The enemy's carriage is mirrored, so the sideways part of its trunnion offset changes sign
    // while the height stays the same. The barrel is stamped first and the base covers its
    // mounting point.
    Engine::Vector2 trunnion{at.x + (enemy ? -cannon.Trunnion.x : cannon.Trunnion.x), cannon.Trunnion.y};
    w.Stamp(Art::Sprite("CannonBarrel" + suffix), trunnion, 1, enemy ? -25.f : 25.f, enemy);
    w.Stamp(Art::Sprite("CannonBase" + suffix), at, 1, 0, enemy);
    const float cell = 0.6f;
    w.Stamp(Art::BuildingSprite("Wall", owner), {5.6f * side, 0}, cell, 0, enemy);
    w.Stamp(Art::BuildingSprite("ArcherTower", owner), {5.0f * side, 0}, cell, 0, enemy);
    w.Stamp(Art::BuildingSprite("CannonTower", owner), {4.1f * side, 0}, cell, 0, enemy);
    w.Stamp(Art::BuildingSprite("Mine", owner), {3.2f * side, 0}, cell, 0, enemy);
    w.Stamp(Art::BuildingSprite("SpikeTrap", owner), {2.5f * side, 0}, cell, 0, enemy);
    float x = -1.6f * side * -1.f;
    for (const char* kind : {"Giant", "Knight", "Soldier", "Soldier", "Spearman", "Archer", "Scout"}) {
      w.Stamp(Art::UnitSprite(kind, owner), {x * (enemy ? 1.f : -1.f) * -1.f, 0}, 1, 0, enemy);
      x += std::string(kind) == "Giant" ? 0.9f : 0.5f;
    }
  }
  w.Stamp(Art::Sprite("Gate_Multiply"), {-1.5f, 4.5f});
  w.Stamp(Art::Sprite("Gate_Sum"), {2.0f, 5.5f});
  w.Stamp(Art::Sprite("CannonBall"), {-4.5f, 5.8f});
  w.Stamp(Art::UnitSprite("Soldier", UnitOwner::Player), {-3.2f, 6.4f}, 1, -20);
  w.Stamp(Art::Sprite("Arrow"), {0.4f, 2.2f}, 1, 160);
  for (float x : {-0.6f, -0.3f, 0.5f}) w.Stamp(Art::Sprite("Coin"), {x, 0.2f});
  EXPECT_TRUE(Engine::ScreenCapture::SaveImage(w.Image, ART_BATTLE_PATH));
}

// Writes every sprite onto one sheet for a person to look at (build/<dir>/art_sheet.png).
TEST(ArtTest, ContactSheetOfEverySprite) {
  Engine::Image sheet = Project::Content::MakeContactSheet(Art::Names());
  // Adding 9 before dividing rounds up, with ten cells of 160 pixels to a row: 41 names would need
  // 5 rows, or 800 pixels of height.
  int rows = static_cast<int>((Art::Names().size() + 9) / 10);
  EXPECT_EQ(sheet.Width(), 10 * 160);
  EXPECT_EQ(sheet.Height(), rows * 160);
  EXPECT_TRUE(Engine::ScreenCapture::SaveImage(sheet, ART_SHEET_PATH));
}

}  // namespace
