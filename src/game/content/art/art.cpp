/*
 * Maps sprite names to painting functions and turns them into cached sprites on request. The
 * catalogue stores only names and closures; a lookup finds the entry and Realise builds its
 * sprite. Realise needs just the size, pivot and scale at first, taken from the note of an earlier
 * bake or from a dry run, and hands the painting itself to a deferred texture. Unit animation
 * frames are painted from the unit's standing sprite, so painting one can realise another. Buttons
 * and panels of chosen sizes skip the catalogue but share the same path and cache.
 */
#include "game/content/art/art.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/baked_image_cache.h"
#include "engine/render/texture_cache.h"
#include "art_source_stamp.h"
#include "game/content/art/paint_ahead.h"
#include "game/content/art/paintings.h"

namespace Project::Content {

using Combat::UnitOwner;

namespace {
constexpr const char* LOG_SOURCE = "Art";

// The painter is stored, not run: building the catalogue paints nothing.
struct Entry {
  std::string Name;
  std::function<Artwork()> Paint;
};

struct UnitKind {
  const char* Name;
  UnitLook Look;
};
// A row here gives a kind its standing sprite and all clip frames for both sides, plus one icon.
// The name is what UnitSpriteName matches, letter for letter.
constexpr UnitKind UNIT_KINDS[] = {{"Soldier", UnitLook::Soldier}, {"Knight", UnitLook::Knight},   {"Scout", UnitLook::Scout},
                                   {"Archer", UnitLook::Archer},   {"Spearman", UnitLook::Spearman}, {"Giant", UnitLook::Giant},
                                   {"Goblin", UnitLook::Goblin}, {"Bomber", UnitLook::Bomber},
                                   {"Assassin", UnitLook::Assassin}, {"MachineGunner", UnitLook::MachineGunner},
                                   {"RocketLauncher", UnitLook::RocketLauncher}, {"Wizard", UnitLook::Wizard},
                                   {"King", UnitLook::King}, {"WarlordKing", UnitLook::WarlordKing}};

struct BuildingKind {
  const char* Name;
  BuildingLook Look;
};
// Each row yields a sprite per side, an icon and a thumbnail.
constexpr BuildingKind BUILDING_KINDS[] = {{"Wall", BuildingLook::Wall},
                                           {"ArcherTower", BuildingLook::ArcherTower},
                                           {"CannonTower", BuildingLook::CannonTower},
                                           {"Mine", BuildingLook::Mine},
                                           {"SpikeTrap", BuildingLook::SpikeTrap}};

constexpr UnitOwner OWNERS[] = {UnitOwner::Player, UnitOwner::Enemy};

// Clips listed here get catalogue entries. UnitFrames looks its frames up by name, so a clip left
// out would give warnings and an empty list.
constexpr UnitClip UNIT_CLIPS[] = {UnitClip::Idle, UnitClip::Run, UnitClip::Attack, UnitClip::Fly, UnitClip::Land, UnitClip::Die};

struct EffectKind {
  const char* Name;
  EffectLook Look;
};
constexpr EffectKind EFFECT_KINDS[] = {{"Dust", EffectLook::Dust}, {"Spark", EffectLook::Spark},
                                       {"Smoke", EffectLook::Smoke}, {"Fire", EffectLook::Fire}};

// Used both to fill the catalogue and to look frames up, which keeps the names equal: base
// "Effect", clip "Dust" and frame 0 give "Effect_Dust0".
std::string FrameName(std::string_view base, const char* clip, int frame) {
  return std::string(base) + "_" + clip + std::to_string(frame);
}

const char* EffectName(EffectLook look) {
  for (const EffectKind& k : EFFECT_KINDS)
    if (k.Look == look) return k.Name;
  return "Dust";
}

// The standing look as artwork again, from the painted sprite (painted first when needed).
Artwork StandingArtwork(const std::string& spriteName) {
  Artwork art;
  // Goes through the sprite cache, so all frames of a unit start from the one standing painting
  // that the game also draws.
  Engine::SpriteRef sprite = Art::Sprite(spriteName);
  // Without a sprite or texture the artwork stays empty, and the frame painter receives it like
  // that.
  if (!sprite || !sprite->GetTexture()) return art;
  // Reading the pixels would paint them here, under the dry run: clear ones would be kept for good.
  const Engine::Texture& texture = *sprite->GetTexture();
  art.Pixels = Painter::SizeOnly::Active() ? Engine::Image(texture.Width(), texture.Height()) : texture.Pixels();
  art.Pivot = sprite->Pivot();
  art.PixelsPerUnit = sprite->PixelsPerUnit();
  return art;
}

struct ButtonKind {
  const char* Name;
  ButtonColor Color;
};
constexpr ButtonKind BUTTON_KINDS[] = {{"Green", ButtonColor::Green}, {"Blue", ButtonColor::Blue},     {"Red", ButtonColor::Red},
                                       {"Yellow", ButtonColor::Yellow}, {"Purple", ButtonColor::Purple}, {"Grey", ButtonColor::Grey}};
// Sizes behind the plain names such as "Button_Green" and "Panel"; Art::Button and Art::Panel make
// other sizes.
constexpr int DEFAULT_BUTTON_WIDTH = 360;
constexpr int DEFAULT_BUTTON_HEIGHT = 120;
constexpr int DEFAULT_PANEL_WIDTH = 600;
constexpr int DEFAULT_PANEL_HEIGHT = 400;

// The one place where the side is joined to a name, for the catalogue and the lookups alike.
std::string Suffixed(std::string_view base, UnitOwner owner) { return std::string(base) + "_" + Combat::ToString(owner); }

const char* ButtonName(ButtonColor color) {
  for (const ButtonKind& k : BUTTON_KINDS)
    if (k.Color == color) return k.Name;
  return "Grey";
}

// Names must be unique: the index keeps the later of two equal entries, while Names would list
// both. Order matters only for Names, since painters find other sprites by name at the time they
// run.
std::vector<Entry> BuildCatalog() {
  std::vector<Entry> c;
  auto add = [&](std::string name, std::function<Artwork()> paint) { c.push_back({std::move(name), std::move(paint)}); };
  add("Sky", PaintSky);
  add("Ground", PaintGround);
  add("MenuBackdrop", PaintMenuBackdrop);
  for (UnitOwner o : OWNERS) {
    add(Suffixed("Castle", o), [o] { return PaintCastle(o); });
    add(Suffixed("CannonBase", o), [o] { return PaintCannonBase(o); });
    add(Suffixed("CannonBarrel", o), [o] { return PaintCannonBarrel(o); });
  }
  add("CannonBall", PaintCannonBall);
  add("Arrow", PaintArrow);
  add("Bullet", PaintBullet);
  add("Rocket", PaintRocket);
  add("MagicBall", PaintMagicBall);
  add("Coin", PaintWorldCoin);
  // The look and the side are copied into the closure, which outlives these loop variables.
  for (const UnitKind& k : UNIT_KINDS)
    for (UnitOwner o : OWNERS) add(Suffixed(k.Name, o), [look = k.Look, o] { return PaintUnit(look, o); });
  for (const UnitKind& k : UNIT_KINDS)
    for (UnitOwner o : OWNERS)
      for (UnitClip clip : UNIT_CLIPS)
        for (int i = 0; i < UnitClipFrameCount(clip); ++i)
          add(FrameName(Suffixed(k.Name, o), Art::ClipName(clip), i),
              [base = Suffixed(k.Name, o), clip, i] { return PaintUnitFrame(StandingArtwork(base), clip, i); });
  for (const EffectKind& k : EFFECT_KINDS)
    for (int i = 0; i < EffectFrameCount(k.Look); ++i)
      add(FrameName("Effect", k.Name, i), [look = k.Look, i] { return PaintEffectFrame(look, i); });
  for (const BuildingKind& k : BUILDING_KINDS)
    for (UnitOwner o : OWNERS) add(Suffixed(k.Name, o), [look = k.Look, o] { return PaintBuilding(look, o); });
  add("GridCell_Valid", [] { return PaintGridCell(true); });
  add("GridCell_Invalid", [] { return PaintGridCell(false); });
  add("Gate_Multiply", [] { return PaintGate(GateLook::Multiply); });
  add("Gate_Sum", [] { return PaintGate(GateLook::Sum); });
  add("CardBack_Common", [] { return PaintCardFrame(CardTierLook::Common); });
  add("CardBack_Rare", [] { return PaintCardFrame(CardTierLook::Rare); });
  add("CardBack_Epic", [] { return PaintCardFrame(CardTierLook::Epic); });
  add("CardBack_Legendary", [] { return PaintCardFrame(CardTierLook::Legendary); });
  for (const UnitKind& k : UNIT_KINDS) add(std::string("Icon_") + k.Name, [look = k.Look] { return PaintUnitIcon(look); });
  for (const BuildingKind& k : BUILDING_KINDS) {
    // The icon and the thumbnail use the same painting but are two names, so each has its own
    // cached sprite.
    add(std::string("Icon_") + k.Name, [look = k.Look] { return PaintBuildingIcon(look); });
    add(std::string("Thumb_") + k.Name, [look = k.Look] { return PaintBuildingIcon(look); });
  }
  for (const ButtonKind& k : BUTTON_KINDS)
    add(std::string("Button_") + k.Name, [color = k.Color] { return PaintButton(color, DEFAULT_BUTTON_WIDTH, DEFAULT_BUTTON_HEIGHT); });
  add("Panel", [] { return PaintPanel(DEFAULT_PANEL_WIDTH, DEFAULT_PANEL_HEIGHT); });
  add("HPBar_Frame", PaintHpBarFrame);
  add("HPBar_Fill", PaintHpBarFill);
  add("Icon_Coin", PaintCoinIcon);
  add("Icon_Gem", PaintGemIcon);
  add("Icon_XP", PaintXpIcon);
  add("Chest_Closed", [] { return PaintChest(false); });
  add("Chest_Open", [] { return PaintChest(true); });
  add("Icon_Heart", PaintHeartIcon);
  add("Icon_Clock", PaintClockIcon);
  add("Icon_Hand", PaintHandIcon);
  add("Icon_Lock", PaintLockIcon);
  add("Icon_DeckSlotOpen", [] { return PaintDeckSlot(false); });
  add("Icon_DeckSlotLocked", [] { return PaintDeckSlot(true); });
  add("Badge_Level", PaintLevelBadge);
  add("Badge_Equipped", PaintCheckBadge);
  add("PopupFrame_Top", [] { return PaintPopupFrame(true); });
  add("PopupFrame_Bottom", [] { return PaintPopupFrame(false); });
  add("LightRays", PaintLightRays);
  add("Icon_LevelUp", PaintLevelUpEmblem);
  add("Icon_Sword", PaintSwordIcon);
  // The menu shell.
  add("Shutter_Upper", [] { return PaintShutterFrame(true); });
  add("Shutter_Lower", [] { return PaintShutterFrame(false); });
  add("Shutter_Emblem", PaintShutterEmblem);
  add("NightBackdrop", PaintNightBackdrop);
  add("NamePlate_Player", [] { return PaintNamePlate(UnitOwner::Player); });
  add("NamePlate_Enemy", [] { return PaintNamePlate(UnitOwner::Enemy); });
  add("Versus_Burst", PaintVersusBurst);
  add("NavBar", PaintNavBar);
  add("NavTab_Normal", [] { return PaintNavTab(false); });
  add("NavTab_Active", [] { return PaintNavTab(true); });
  for (auto section : {std::pair{"Battle", SectionIconLook::Battle}, std::pair{"WarRoom", SectionIconLook::WarRoom},
                       std::pair{"Items", SectionIconLook::Items}}) {
    SectionIconLook look = section.second;  // a plain variable: lambdas may capture it
    // One painting at two sizes: 128 for the tab, 320 for the section.
    add(std::string("Tab_") + section.first, [look] { return PaintSectionIcon(look, 128); });
    add(std::string("Section_") + section.first, [look] { return PaintSectionIcon(look, 320); });
  }
  return c;
}

// Built on first use and never changed afterwards, so pointers to its entries stay valid.
const std::vector<Entry>& Catalog() {
  static const std::vector<Entry> catalog = BuildCatalog();
  return catalog;
}

const Entry* FindEntry(std::string_view name) {
  // The transparent comparison allows a search with a string_view without building a string.
  static const std::map<std::string, const Entry*, std::less<>> index = [] {
    std::map<std::string, const Entry*, std::less<>> m;
    for (const Entry& e : Catalog()) m[e.Name] = &e;
    return m;
  }();
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

// How a painting is cut into its sprite: all a scene needs before the pixels.
struct Layout {
  int Width = 0;
  int Height = 0;
  Engine::Vector2 Pivot{};
  float PixelsPerUnit = 0;
  Engine::WrapMode Wrap = Engine::WrapMode::Clamp;
};

// Reads only the image's size, not its pixels, so it also works on artwork from a dry run.
Layout LayoutOf(const Artwork& art) {
  return {art.Pixels.Width(), art.Pixels.Height(), art.Pivot, art.PixelsPerUnit, art.Wrap};
}

// Kept beside baked pixels, so that a later run needs no measuring run of the painting:
// "<pivot x> <pivot y> <pixels per unit> <wrap>", each number exact (shortest round trip).
std::string NoteOf(const Layout& layout) {
  // A pivot of (0.5, 0) at 100 pixels per unit with clamping gives "0.5 0 100 clamp".
  std::string note;
  char buffer[32];
  for (float v : {layout.Pivot.x, layout.Pivot.y, layout.PixelsPerUnit}) {
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    note.append(buffer, end).push_back(' ');
  }
  note += layout.Wrap == Engine::WrapMode::Repeat ? "repeat" : "clamp";
  return note;
}

std::optional<Layout> LayoutFromBaked(const Engine::BakedImageInfo& info) {
  // Width and height come from the baked image itself; the note carries only the rest.
  Layout layout{info.Width, info.Height};
  const char* at = info.Note.data();
  const char* end = at + info.Note.size();
  for (float* v : {&layout.Pivot.x, &layout.Pivot.y, &layout.PixelsPerUnit}) {
    auto [next, error] = std::from_chars(at, end, *v);
    // Each number must be followed by a space, and the end is tested before the character is read.
    // In "0.5 0 100 clamp" the loop stops after "100 ", leaving "clamp"; a cut-off note is
    // rejected.
    if (error != std::errc() || next == end || *next != ' ') return std::nullopt;
    at = next + 1;
  }
  std::string_view wrap(at, static_cast<size_t>(end - at));
  // The whole remainder must be one of the two words, so trailing text is refused as well. The
  // caller answers any refusal by measuring the painting again.
  if (wrap != "repeat" && wrap != "clamp") return std::nullopt;
  layout.Wrap = wrap == "repeat" ? Engine::WrapMode::Repeat : Engine::WrapMode::Clamp;
  return layout;
}

// The key of baked art is the hash of the art's sources: a change to any painting makes
// every image again.
constexpr const char* BAKED_KEY = CANNONKEEP_ART_SOURCE_STAMP;

// The pixels baked by an earlier run when they are on disk, else painted now and kept there.
Engine::Image BakedOrPainted(const std::string& name, const Layout& layout, const std::function<Artwork()>& paint) {
  std::optional<Engine::Image> baked = Engine::BakedImageCache::Load(name, BAKED_KEY);
  // The texture was created with the layout's size, so a baked image of another size is not used
  // and the art is painted again.
  if (baked && baked->Width() == layout.Width && baked->Height() == layout.Height) return std::move(*baked);
  Artwork art = paint();
  // Saves before the pixels are moved out below. The note is taken from the artwork just painted,
  // so it describes the pixels stored with it.
  Engine::BakedImageCache::Save(name, BAKED_KEY, art.Pixels, NoteOf(LayoutOf(art)));
  return std::move(art.Pixels);
}

// The cached sprite of this name, else a sprite over a texture that paints itself when first
// drawn, cached. Only the art's size and settings are made now: read beside baked pixels, or
// from a dry run of the painting.
Engine::SpriteRef Realise(const std::string& name, const std::function<Artwork()>& paint) {
  // Comes first, so a repeated request neither reads the disk nor measures anything.
  if (Engine::SpriteRef cached = Engine::TextureCache::FindSprite(name)) return cached;
  std::optional<Layout> layout;
  // Reads only the size and the note. A missing bake or an unreadable note leaves the layout empty
  // and leads to the dry run.
  if (std::optional<Engine::BakedImageInfo> info = Engine::BakedImageCache::Peek(name, BAKED_KEY)) layout = LayoutFromBaked(*info);
  if (!layout) {
    // Active only inside this block. It has to end before the real painting is handed over below,
    // or that could run as a dry run too.
    Painter::SizeOnly dryRun;
    layout = LayoutOf(paint());
  }
  Engine::TextureDef textureDef;
  textureDef.Name = name;
  textureDef.Filter = Engine::FilterMode::Bilinear;
  textureDef.Wrap = layout->Wrap;
  Engine::TextureRef texture = Engine::Texture::CreateDeferred(
      layout->Width, layout->Height,
      PaintAhead::Start([name, layout = *layout, paint] { return BakedOrPainted(name, layout, paint); }), textureDef);
  // Registers the texture under the same name as the sprite built over it.
  Engine::TextureCache::AddTexture(texture);
  Engine::SpriteDef spriteDef;
  spriteDef.Pivot = layout->Pivot;
  spriteDef.PixelsPerUnit = layout->PixelsPerUnit;
  return Engine::TextureCache::GetOrCreateSprite(name, texture, spriteDef);
}
}  // namespace

// An unknown name gives a warning and null, so callers must be ready for a missing sprite.
Engine::SpriteRef Art::Sprite(std::string_view name) {
  const Entry* entry = FindEntry(name);
  if (!entry) {
    Engine::Log::Warning(LOG_SOURCE, "Unknown sprite '" + std::string(name) + "'");
    return nullptr;
  }
  return Realise(entry->Name, entry->Paint);
}

// A plain lookup: it neither warns nor creates a sprite. Sized buttons and panels are not in the
// catalogue, so their names give false.
bool Art::Has(std::string_view name) { return FindEntry(name) != nullptr; }

const std::vector<std::string>& Art::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Entry& e : Catalog()) n.push_back(e.Name);
    return n;
  }();
  return names;
}

std::string Art::UnitSpriteName(std::string_view kind, UnitOwner owner) {
  // Both king names share one look, and the side comes from the owner argument: "EnemyKing" asked
  // for with the Player owner gives the Player's king.
  if (kind == "PlayerKing" || kind == "EnemyKing") kind = "King";
  for (const UnitKind& k : UNIT_KINDS)
    if (kind == k.Name) return Suffixed(k.Name, owner);
  // The empty name tells callers that the kind has no look; UnitFrames, UnitSprite and
  // UnitVisuals::AnimationSet test for it.
  return {};
}

std::string Art::BuildingSpriteName(std::string_view id, UnitOwner owner) {
  for (const BuildingKind& k : BUILDING_KINDS)
    if (id == k.Name) return Suffixed(k.Name, owner);
  return {};
}

Engine::SpriteRef Art::UnitSprite(std::string_view kind, UnitOwner owner) {
  std::string name = UnitSpriteName(kind, owner);
  // Tested here so that the warning names the kind that was asked for, not an empty sprite name.
  if (name.empty()) {
    Engine::Log::Warning(LOG_SOURCE, "No unit look for the kind '" + std::string(kind) + "'");
    return nullptr;
  }
  return Sprite(name);
}

// These words are part of the frames' sprite names and also name the animation clips, so a change
// here reaches both.
const char* Art::ClipName(UnitClip clip) {
  switch (clip) {
    case UnitClip::Idle: return "Idle";
    case UnitClip::Run: return "Run";
    case UnitClip::Attack: return "Attack";
    case UnitClip::Fly: return "Fly";
    case UnitClip::Land: return "Land";
    case UnitClip::Die: return "Die";
  }
  return "Idle";
}

std::vector<Engine::SpriteRef> Art::UnitFrames(std::string_view kind, UnitOwner owner, UnitClip clip) {
  std::vector<Engine::SpriteRef> frames;
  std::string base = UnitSpriteName(kind, owner);
  // Returns no frames without a warning: for the corpse and the animation clips a unit without
  // painted frames is an ordinary case.
  if (base.empty()) return frames;
  for (int i = 0; i < UnitClipFrameCount(clip); ++i)
    if (Engine::SpriteRef s = Sprite(FrameName(base, ClipName(clip), i))) frames.push_back(s);
  return frames;
}

std::vector<Engine::SpriteRef> Art::EffectFrames(EffectLook look) {
  std::vector<Engine::SpriteRef> frames;
  // Builds names with the same helper and the same effect names as the catalogue.
  for (int i = 0; i < EffectFrameCount(look); ++i)
    if (Engine::SpriteRef s = Sprite(FrameName("Effect", EffectName(look), i))) frames.push_back(s);
  return frames;
}

Engine::SpriteRef Art::BuildingSprite(std::string_view id, UnitOwner owner) {
  std::string name = BuildingSpriteName(id, owner);
  if (name.empty()) {
    Engine::Log::Warning(LOG_SOURCE, "No building look for the id '" + std::string(id) + "'");
    return nullptr;
  }
  return Sprite(name);
}

Engine::SpriteRef Art::Button(ButtonColor color, int width, int height) {
  // Checked before anything is cached or painted, so a zero or negative size never becomes a
  // texture.
  if (width <= 0 || height <= 0) {
    Engine::Log::Warning(LOG_SOURCE, Engine::StrFormat("A button cannot be {0} x {1} pixels", width, height));
    return nullptr;
  }
  // Colour and size are both in the name, so each combination is made once and then shared: a
  // green button of 200 x 80 is "Button_Green_200x80".
  std::string name = Engine::StrFormat("Button_{0}_{1}x{2}", ButtonName(color), width, height);
  // The arguments are copied into the closure, which may be kept until the button is first drawn.
  return Realise(name, [=] { return PaintButton(color, width, height); });
}

Engine::SpriteRef Art::Panel(int width, int height) {
  if (width <= 0 || height <= 0) {
    Engine::Log::Warning(LOG_SOURCE, Engine::StrFormat("A panel cannot be {0} x {1} pixels", width, height));
    return nullptr;
  }
  // Even at the default size this is a separate sprite: "Panel_600x400" and the catalogue's
  // "Panel" are cached under different names.
  return Realise(Engine::StrFormat("Panel_{0}x{1}", width, height), [=] { return PaintPanel(width, height); });
}

}  // namespace Project::Content
