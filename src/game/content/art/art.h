#pragma once
// The game's generated look. Every sprite is painted by code the first time it is
// asked for and kept by name for the run (in Engine::TextureCache, so it survives
// scene loads). Names follow the data files where those name art ("Icon_Soldier",
// "Thumb_Wall", "CardBack_Rare"); see Names() for the whole set.
//
// World art uses WORLD_PIXELS_PER_UNIT and faces +x (toward the enemy castle);
// enemy pieces are mirrored by their objects, except "Castle_Enemy", which is
// painted mirrored. Units and buildings have their pivot at the bottom centre
// (the feet, the footing); buildings are exactly their footprint in cells.
// UI art is sized in reference pixels (1080 x 1920 screen).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "game/core/unit_owner.h"

namespace Project::Content {

enum class ButtonColor { Green, Blue, Red, Yellow, Purple, Grey };
/// The animations every unit kind with a painted look gets, for each side.
enum class UnitClip { Idle, Run, Attack, Fly, Land, Die };
/// Short battlefield effects: dust of an impact, sparks of a hit, smoke of a death, a fire.
enum class EffectLook { Dust, Spark, Smoke, Fire };

/// Where the cannon's pieces meet, in world units at scale 1.
struct CannonLayout {
  /// The barrel's pivot (trunnion) relative to the base sprite's pivot (bottom centre).
  Engine::Vector2 Trunnion;
  /// The muzzle relative to the barrel's pivot, with the barrel at angle 0 (pointing +x).
  Engine::Vector2 Muzzle;
};

class Art {
 public:
  /// Pixels per world unit of battlefield art (and per cell of buildings).
  static constexpr float WORLD_PIXELS_PER_UNIT = 128.f;

  /// The named sprite, painted once; null with a warning "[Art] Unknown sprite '<name>'".
  static Engine::SpriteRef Sprite(std::string_view name);
  /// True for a name Sprite can make.
  static bool Has(std::string_view name);
  /// Every name Sprite can make: battlefield, units, buildings, then UI.
  static const std::vector<std::string>& Names();

  /// A unit kind's look for a side: "Soldier", "Knight", "Scout", "Archer", "Spearman", "Giant",
  /// "King" (also "PlayerKing" and "EnemyKing"). Null with a warning for another kind.
  static Engine::SpriteRef UnitSprite(std::string_view kind, Combat::UnitOwner owner);
  /// The frames of one animation of a unit kind for a side ("Soldier_Player_Run0", ...), each
  /// painted on first use from the kind's standing look; empty for a kind without a look.
  static std::vector<Engine::SpriteRef> UnitFrames(std::string_view kind, Combat::UnitOwner owner, UnitClip clip);
  /// The clip's name in sprite and animation names: "Idle", "Run", "Attack", "Fly", "Land", "Die".
  static const char* ClipName(UnitClip clip);
  /// The frames of an effect ("Effect_Dust0", ...), painted on first use.
  static std::vector<Engine::SpriteRef> EffectFrames(EffectLook look);
  /// A defense's look for a side by its building id ("Wall", "ArcherTower", "CannonTower", "Mine",
  /// "SpikeTrap"), one world unit per cell. Null with a warning for another id.
  static Engine::SpriteRef BuildingSprite(std::string_view id, Combat::UnitOwner owner);
  /// The sprite name of a unit kind or building for a side ("Soldier_Player"); empty when unknown.
  static std::string UnitSpriteName(std::string_view kind, Combat::UnitOwner owner);
  static std::string BuildingSpriteName(std::string_view id, Combat::UnitOwner owner);

  /// A button of exactly width x height reference pixels (rounded, bevelled), cached per size.
  static Engine::SpriteRef Button(ButtonColor color, int width, int height);
  /// A dark translucent rounded panel of exactly width x height reference pixels, cached per size.
  static Engine::SpriteRef Panel(int width, int height);

  /// Where the barrel sits on the base and where its muzzle is.
  static CannonLayout Cannon();
  /// The portrait window of every card frame, normalised within the sprite (origin bottom-left).
  static Engine::Rect CardPortraitArea();
  /// The name strip of every card frame, normalised within the sprite.
  static Engine::Rect CardNameArea();
  /// The plaque of the gate sprites that carries the "2x" / "+10" label, normalised within the sprite.
  static Engine::Rect GateLabelArea();
};

}  // namespace Project::Content
