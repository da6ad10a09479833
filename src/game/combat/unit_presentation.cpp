/*
 * Adds the components that make a unit seen and heard to its template root, and holds the switch
 * that decides whether this happens. The switch is read at install time only, so changing it
 * affects templates built later, and the cached ones are cleared for that reason. Kings get
 * visuals, effects and sounds, but no corpse, scream, trail or world bar.
 */
#include "game/combat/unit_presentation.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/render/animator.h"
#include "game/combat/health_bar_ui.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_sfx.h"
#include "game/combat/unit_templates.h"
#include "game/combat/unit_trail.h"
#include "game/combat/unit_vfx.h"
#include "game/combat/unit_visuals.h"

namespace Project::Combat {

namespace {
// The clip records of data/audio.json the units use.
constexpr const char* SCREAMS[] = {"UnitScream1", "UnitScream2", "UnitScream3"};
constexpr const char* THUD = "UnitLand";
constexpr const char* ATTACK = "UnitAttack";
constexpr const char* DAMAGE = "UnitDamage";
constexpr const char* DEATH = "UnitDeath";
constexpr float BAR_WIDTH = 0.6f;
constexpr float BAR_HEIGHT = 0.08f;

std::optional<bool>& Forced() {
  static std::optional<bool> forced;
  return forced;
}
}  // namespace

// A forced value wins; otherwise the answer follows whether the application is headless.
bool PresentationEnabled() { return Forced().value_or(!Engine::Application::IsHeadless()); }

void SetPresentationEnabled(std::optional<bool> enabled) {
  // The settings are compared before the new one is stored, so repeating the same one keeps the
  // cache. Going from the default to a forced value clears it even when both give the same answer.
  if (Forced() != enabled) UnitTemplates::Clear();  // templates already built keep what they had
  Forced() = enabled;
}

void InstallUnitPresentation(Engine::GameObject& root, std::string_view lookKind, float figureHeight, bool isKing) {
  if (!PresentationEnabled()) return;
  UnitVisualsSettings visuals;
  visuals.PlayerController = UnitVisuals::AnimationSet(lookKind, UnitOwner::Player);
  visuals.EnemyController = UnitVisuals::AnimationSet(lookKind, UnitOwner::Enemy);
  visuals.PreserveSortingOrder = isKing;
  // One side's animation set is enough to need the animator, since a template serves both sides.
  if (visuals.PlayerController || visuals.EnemyController) root.AddComponent<Engine::Animator>();
  root.AddComponent<UnitVisuals>(visuals);

  UnitVFXSettings vfx;
  vfx.DeathVFXPrefab = UnitVFX::EffectTemplate(Content::EffectLook::Smoke);
  vfx.DeathVFXOffset = {0, 0};
  vfx.DamageVFXPrefab = UnitVFX::EffectTemplate(Content::EffectLook::Spark);
  // Sparks appear at mid-body and the bar just above the head: a figure 0.7 high has them at 0.35
  // and 0.85.
  vfx.DamageVFXOffset = {0, figureHeight * 0.5f};
  vfx.ImpactVFXPrefab = UnitVFX::EffectTemplate(Content::EffectLook::Dust);
  if (!isKing) vfx.CorpseKind = std::string(lookKind);
  root.AddComponent<UnitVFX>(vfx);

  UnitSFXSettings sfx;
  if (!isKing) sfx.FlightScreamClips.assign(std::begin(SCREAMS), std::end(SCREAMS));
  sfx.ImpactThudClip = THUD;
  sfx.AttackSFXClip = ATTACK;
  sfx.DamageSFXClip = DAMAGE;
  sfx.DeathSFXClip = DEATH;
  root.AddComponent<UnitSFX>(sfx);

  if (isKing) return;
  root.AddComponent<UnitTrail>();
  HealthBarUI* bar = HealthBarUI::AddWorldBar(root, {0, figureHeight + 0.15f}, {BAR_WIDTH, BAR_HEIGHT});
  // The unit learns of its bar only if UnitAI is already on the root, so that component must be
  // added before this call.
  if (auto* unit = root.GetComponent<UnitAI>()) unit->SetHpBar(&bar->GetGameObject());
}

}  // namespace Project::Combat
