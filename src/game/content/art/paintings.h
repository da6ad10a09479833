#pragma once
// Inside the art library: the painting of every sprite and the helpers they share.
// Each Paint* function returns finished pixels with the sprite settings they need.
#include <string_view>

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/content/art/art.h"
#include "game/content/art/brush.h"
#include "game/content/art/painter.h"
#include "game/content/art/palette.h"

namespace Project::Content {

/// Painted pixels plus how the sprite over them is set up.
struct Artwork {
  Engine::Image Pixels;
  Engine::Vector2 Pivot{0.5f, 0.f};
  float PixelsPerUnit = Art::WORLD_PIXELS_PER_UNIT;
  Engine::WrapMode Wrap = Engine::WrapMode::Clamp;
};

enum class UnitLook {
  Soldier,
  Knight,
  Scout,
  Archer,
  Spearman,
  Giant,
  King,
  WarlordKing,
  Goblin,
  Bomber,
  Assassin,
  MachineGunner,
  RocketLauncher,
  Wizard,
};
enum class BuildingLook { Wall, ArcherTower, CannonTower, Mine, SpikeTrap };
enum class CardTierLook { Common, Rare, Epic, Legendary };
enum class GateLook { Multiply, Sum };
enum class SectionIconLook { Battle, WarRoom, Items };

// Battlefield scenery.
Artwork PaintSky();
Artwork PaintGround();
Artwork PaintMenuBackdrop();
Artwork PaintCastle(Combat::UnitOwner owner);
Artwork PaintCannonBase(Combat::UnitOwner owner);
Artwork PaintCannonBarrel(Combat::UnitOwner owner);
Artwork PaintCannonBall();
Artwork PaintArrow();
Artwork PaintBullet();
Artwork PaintRocket();
Artwork PaintMagicBall();
Artwork PaintWorldCoin();

// Units: the world sprite, and a portrait for cards.
Artwork PaintUnit(UnitLook look, Combat::UnitOwner owner);
Artwork PaintUnitIcon(UnitLook look);

/// A frame of a unit's animation made by posing its standing artwork.
Artwork PaintUnitFrame(const Artwork& standing, UnitClip clip, int frame);
int UnitClipFrameCount(UnitClip clip);
/// A frame of a battlefield effect.
Artwork PaintEffectFrame(EffectLook look, int frame);
int EffectFrameCount(EffectLook look);

// Defenses, placement and gates.
Artwork PaintBuilding(BuildingLook look, Combat::UnitOwner owner);
Artwork PaintBuildingIcon(BuildingLook look);
Artwork PaintGridCell(bool valid);
Artwork PaintGate(GateLook look);

// Interface.
Artwork PaintCardFrame(CardTierLook tier);
Artwork PaintButton(ButtonColor color, int width, int height);
Artwork PaintPanel(int width, int height);
Artwork PaintHpBarFrame();
Artwork PaintHpBarFill();
Artwork PaintCoinIcon();
Artwork PaintGemIcon();
Artwork PaintXpIcon();
Artwork PaintChest(bool open);
Artwork PaintHeartIcon();
Artwork PaintClockIcon();
Artwork PaintHandIcon();
Artwork PaintLockIcon();

// Main menu.
Artwork PaintDeckSlot(bool locked);
Artwork PaintLevelBadge();
Artwork PaintCheckBadge();
Artwork PaintPopupFrame(bool top);
Artwork PaintLightRays();
Artwork PaintLevelUpEmblem();
Artwork PaintSwordIcon();

// The menu shell: shutters, the search screen, the tab bar and section unlocks.
Artwork PaintShutterFrame(bool upper);
Artwork PaintShutterEmblem();
Artwork PaintNightBackdrop();
Artwork PaintNamePlate(Combat::UnitOwner owner);
Artwork PaintVersusBurst();
Artwork PaintNavBar();
Artwork PaintNavTab(bool active);
/// A section's picture, `size` pixels square (the tab icon and the big one of the celebration).
Artwork PaintSectionIcon(SectionIconLook look, int size);

/// Reference pixels per unit of UI art (its size on the 1080 x 1920 canvas is its pixel size).
inline constexpr float UI_PIXELS_PER_UNIT = 100.f;
/// Width of the ink line around each painted part, in world-art pixels.
inline constexpr float INK_WIDTH = 3.f;

/// Finished interface art: the painting's pixels, pivot at the centre, UI pixels per unit.
Artwork UiArtwork(const Painter& painter);
/// Stone blocks in courses `courseHeight` tall with darker mortar, for walls and towers.
Brush BrickBrush(const Engine::Color& stone, float courseHeight, float blockWidth, uint32_t seed);
/// A soft dark ellipse on the ground under a standing piece.
void PaintGroundShadow(Painter& painter, float centreX, float halfWidth);
/// Light from the upper left across the shape's box: `color` lightened there, darkened at the far corner.
Brush LitBrush(const Shape& shape, const Engine::Color& color, float strength = 0.18f);
/// Paints a part with the shared ink outline.
void PaintPart(Painter& painter, const Shape& shape, const Brush& brush, float ink = INK_WIDTH);
/// A gold coin of `radius` design units (icons and the coins dropped on the field).
void PaintCoin(Painter& painter, Engine::Vector2 centre, float radius);
/// A pennant flag on a pole, its foot at `foot`, flying toward +x.
void PaintFlag(Painter& painter, Engine::Vector2 foot, float poleHeight, float flagLength, const Engine::Color& color);

}  // namespace Project::Content
