#pragma once
// The battle screen's coin counter, under the top bar on the left: a coin and the number
// of coins picked up in this match. Coins from dead enemies fly into it.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace Engine {
class RectTransform;
}

namespace Project::UI {

struct CoinDropCounterParts {
  Engine::Handle<Engine::RectTransform> Target;  ///< What the coins fly to (and what is punched).
  Engine::Handle<Engine::Text> Value;            ///< "Coin_Value"
};

/// Builds the counter on the battle screen's canvas.
CoinDropCounterParts BuildCoinDropCounter(Engine::GameObject* hudCanvas);

}  // namespace Project::UI
