#pragma once
// The look of a unit apart from its behaviour: the side's animation set (idle, run,
// attack, fly, land), the sprite's facing, a white flash and a scale punch when the unit
// is hit, and hiding the sprite when it dies. Later units draw over earlier ones.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/render/animator_controller.h"
#include "game/core/unit_owner.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Project::Combat {

struct UnitVisualsSettings {
  Engine::AnimatorControllerRef PlayerController;  ///< Animation set of Player units.
  Engine::AnimatorControllerRef EnemyController;   ///< Animation set of Enemy units.
  int FlashCount = 2;              ///< White flash pulses per hit.
  float FlashPulseDuration = 0.1f; ///< Seconds per pulse.
  float BouncePeakScale = 1.3f;    ///< Scale factor at the peak of the hit punch.
  bool PreserveSortingOrder = false;  ///< Keep the template's sorting order (Kings).
};

class UnitVisuals : public Engine::Component {
 public:
  static constexpr const char* IS_ATTACKING = "isAttacking";
  static constexpr const char* IS_MOVING = "isMoving";
  static constexpr const char* IS_FLYING = "isFlying";
  /// The first sorting order handed out; each new unit gets the next one.
  static constexpr std::int64_t FIRST_SORTING_ORDER = 50;

  explicit UnitVisuals(const UnitVisualsSettings& settings = {}) : _s(settings) {}
  UnitVisuals(const UnitVisuals& other) : Engine::Component(other), _s(other._s) {}

  /// The side's animation set; walking Enemy units are mirrored, stationary ones keep their facing.
  void ApplyOwnerVisuals(UnitOwner owner, bool isStationary);
  void SetAttacking(bool attacking);
  /// Walking on the ground (run) or standing (idle).
  void SetMoving(bool moving);
  /// In the air (fly); clearing it plays the landing.
  void SetFlying(bool flying);
  /// Not attacking, and back to the start of the idle animation at once.
  void ForceIdleImmediate();
  /// Flash and punch of the sprite; a new hit restarts them, and they always end at the rest scale.
  void PlayHitReaction();
  void HideSprite();

  Engine::SpriteRenderer* SpriteRenderer() const;
  Engine::Animator* Animator() const;
  bool IsHitReactionPlaying() const { return !_hitReaction.IsNull(); }

  /// The animation set of a unit kind for a side made from the art's frames, cached; null for a
  /// kind without painted frames. The sprite it drives is the child at `spritePath`.
  static Engine::AnimatorControllerRef AnimationSet(std::string_view kind, UnitOwner owner,
                                                    std::string_view spritePath = "Sprite");
  /// Sorting orders handed out so far in this process, wide so it never wraps.
  static std::int64_t SortingCounter() { return _sortingOrderCounter; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Engine::Sequence HitReaction();
  void SetFlash(float amount);
  Engine::Transform& PunchedTransform() const;
  void Resolve();

  UnitVisualsSettings _s;
  Engine::Handle<Engine::Animator> _animator;
  Engine::Handle<Engine::SpriteRenderer> _sprite;
  Engine::SequenceHandle _hitReaction;
  Engine::Vector2 _originalScale{1, 1};
  bool _originalScaleCaptured = false;
  float _originalLocalX = 0;

  static inline std::int64_t _sortingOrderCounter = FIRST_SORTING_ORDER;
};

}  // namespace Project::Combat
