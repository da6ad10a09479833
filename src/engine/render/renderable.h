#pragma once
// Base of everything the world pass draws: sprites, lines, trails, particles.
// The component's enabled flag is the renderer's visibility. Enabled renderables
// register themselves; the pipeline sorts them by layer, order, then creation.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sorting_layers.h"

namespace Engine {

class Renderer;

class Renderable : public Component {
 public:
  /// Name of the sorting layer ("Default" unless set).
  const std::string& SortingLayerName() const { return _sortingLayer; }
  /// An unknown name logs a warning and keeps the layer name (it sorts as "Default").
  void SetSortingLayerName(std::string name);
  /// Drawing position of the layer; unknown layers sort as "Default".
  int SortingLayerIndex() const;
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  /// World-space axis-aligned bounds (valid headless). Zero-sized at the position when empty.
  virtual Rect Bounds() const;
  /// Draws in RenderSpace::World; only called for visible, enabled renderables.
  virtual void Draw(Renderer& renderer) = 0;

  /// Enabled renderables on active objects, in drawing order.
  static std::vector<Renderable*> CollectSorted();
  /// True when a draws before b (layer, then order, then creation).
  static bool DrawsBefore(const Renderable& a, const Renderable& b);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string _sortingLayer = SortingLayers::DEFAULT_LAYER;
  int _sortingOrder = 0;
};

}  // namespace Engine
