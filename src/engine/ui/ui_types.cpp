/*
 * Turns a text anchor into fractions of the free space.
 */
#include "engine/ui/ui_types.h"

namespace Engine {

Vector2 AlignmentFraction(TextAnchor anchor) {
  int i = static_cast<int>(anchor);
  // Relies on the enum's row-by-row order: MiddleRight is 5, which gives (1, 0.5).
  return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace Engine
