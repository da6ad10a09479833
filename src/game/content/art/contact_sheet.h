#pragma once
// A contact sheet of generated sprites: each one fitted into a cell of a grid over a
// checkerboard (so transparency shows), its pivot marked. For looking at the art.
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace Project::Content {

/// Layout of a contact sheet.
struct ContactSheetDef {
  int CellSize = 160;
  int Columns = 10;
  int Padding = 6;
  /// Largest enlargement of a small sprite, so tiny pieces stay readable without lying about size.
  float MaxEnlargement = 2.f;
};

/// The named Art sprites in order, left to right and top to bottom. Unknown names leave an empty cell.
Engine::Image MakeContactSheet(const std::vector<std::string>& names, const ContactSheetDef& def = {});

}  // namespace Project::Content
