#pragma once
// The goblin splits in two the moment it first becomes active: a fresh copy at full hit
// points stands beside it and fights on its own. A copy never splits, nor does a goblin twice.
#include <string>

#include "engine/core/prefab.h"
#include "engine/store/json_record.h"
#include "game/combat/unit_kind.h"

namespace Project::Combat {

/// Designer values of a goblin template.
struct GoblinSettings {
  float _cloneOffset = 0.4f;       ///< x offset of the second goblin from the first (positive: to the right).
  float _splitVFXYOffset = 0;      ///< Height of the split effect above the goblin.
  float _splitVFXScale = 1;        ///< Uniform scale of the split effect.
  float _splitVFXLifetime = 0.5f;  ///< Fallback lifetime of the split effect, seconds.
  std::string _splitSFXClip;       ///< Clip record; empty for none.
  float _minAudioDistance = 3;     ///< Full volume within this distance.
  float _maxAudioDistance = 15;    ///< Silent from this distance on.
  ENGINE_JSON_RECORD(GoblinSettings, ENGINE_RANGE(_cloneOffset, -5, 5), ENGINE_RANGE(_splitVFXYOffset, -10, 10),
                     ENGINE_RANGE(_splitVFXScale, 0.01, 10), ENGINE_RANGE(_splitVFXLifetime, 0, 10), (_splitSFXClip),
                     ENGINE_RANGE(_minAudioDistance, 0, 1000), ENGINE_RANGE(_maxAudioDistance, 0, 1000));
  void CheckRelations(Engine::Json::ReadContext& ctx) const {
    Engine::Json::CheckNotBelow(ctx, "_maxAudioDistance", _maxAudioDistance, "_minAudioDistance", _minAudioDistance);
  }
};

class GoblinUnit : public UnitKind {
 public:
  static constexpr const char* SOUND_OBJECT_NAME = "GoblinSplitSFX";

  GoblinUnit() = default;
  explicit GoblinUnit(GoblinSettings settings, Engine::PrefabRef splitVFX = nullptr)
      : _settings(std::move(settings)), _splitVFX(std::move(splitVFX)) {}
  /// Copies the settings; the copy has neither split nor been marked as a clone.
  GoblinUnit(const GoblinUnit& other) : UnitKind(other), _settings(other._settings), _splitVFX(other._splitVFX) {}

  const GoblinSettings& Settings() const { return _settings; }
  bool IsClone() const { return _isClone; }
  bool HasSplit() const { return _hasSplit; }
  void MarkAsClone() { _isClone = true; }

  /// Makes the second goblin, once per goblin and never for a clone.
  void Split();
  void OnActivated(UnitAI& unit) override;

 private:
  GoblinSettings _settings;
  Engine::PrefabRef _splitVFX;
  bool _isClone = false;
  bool _hasSplit = false;
};

}  // namespace Project::Combat
