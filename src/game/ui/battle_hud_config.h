#pragma once
// The battle screen's tuning (a "BattleHudConfig" record of data/battle_hud.json): how the
// hand slides and deals, how long the phase banner stays, how the King bars follow damage
// and how the result popup comes in. Every member is optional in the file.
#include "engine/store/config_database.h"

namespace Project::UI {

class BattleHudConfig {
 public:
  float _handSlideDistance = 640;     ///< Canvas units the hand panel drops below its place when hidden.
  float _handSlideDuration = 0.4f;    ///< Seconds of the slide in or out.
  float _cardDropDelay = 0.12f;       ///< Seconds between the cards popping in.
  float _cardDropDuration = 0.25f;    ///< Seconds each card takes to pop in.
  float _cardScale = 1;               ///< Size of a card view against the template.
  float _bannerFadeIn = 0.25f;        ///< Seconds of the phase banner's entrance.
  float _bannerHold = 1.3f;           ///< Seconds the banner stays fully shown.
  float _bannerFadeOut = 0.35f;       ///< Seconds of the banner's exit.
  float _barFillSpeed = 2.5f;         ///< King bar fill per second toward the hit points.
  float _barDrainDelay = 0.4f;        ///< Seconds the ghost bar waits after a hit.
  float _barDrainSpeed = 0.8f;        ///< Ghost bar fill per second once it moves.
  float _popupFadeIn = 0.35f;         ///< Seconds of the result popup's entrance.
  float _popupButtonDelay = 0.6f;     ///< Seconds after the entrance before Continue appears.
  ENGINE_CONFIG_RECORD(BattleHudConfig, "BattleHudConfig", ENGINE_RANGE(_handSlideDistance, 0, 5000),
                       ENGINE_RANGE(_handSlideDuration, 0, 10), ENGINE_RANGE(_cardDropDelay, 0, 10),
                       ENGINE_RANGE(_cardDropDuration, 0, 10), ENGINE_RANGE(_cardScale, 0.1, 5),
                       ENGINE_RANGE(_bannerFadeIn, 0, 10), ENGINE_RANGE(_bannerHold, 0, 10),
                       ENGINE_RANGE(_bannerFadeOut, 0, 10), ENGINE_RANGE(_barFillSpeed, 0.01, 100),
                       ENGINE_RANGE(_barDrainDelay, 0, 10), ENGINE_RANGE(_barDrainSpeed, 0.01, 100),
                       ENGINE_RANGE(_popupFadeIn, 0, 10), ENGINE_RANGE(_popupButtonDelay, 0, 10));

  /// The record named "Default", else the first loaded one, else the built-in values.
  static const BattleHudConfig& Get();
};

}  // namespace Project::UI
