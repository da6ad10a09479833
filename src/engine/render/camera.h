#pragma once
// Orthographic camera. Its object's transform is its position (x, y; z is kept,
// cameras sit at negative z looking towards +z). Screen pixels: origin bottom-left, y up.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace Engine {

class Camera : public Component {
 public:
  /// Half the visible height in world units (> 0; smaller values are taken as 0.0001).
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size);
  /// Screen width over height.
  float Aspect() const;
  /// Colour the frame is cleared to (the first camera's).
  Color BackgroundColor() const { return _background; }
  void SetBackgroundColor(const Color& c) { _background = c; }
  /// Drawing order among cameras (lower first).
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }
  /// Whether Main() may pick this camera (true by default).
  bool IsMainCamera() const { return _isMain; }
  void SetIsMainCamera(bool main) { _isMain = main; }

  /// Screen pixel (x, y) and a distance z in front of the camera -> world point at z = camera z + distance.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// World point -> screen pixel (x, y); z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// World units visible on screen (bottom-left origin rectangle).
  Rect WorldRect() const;
  /// Maps world (x, y) to screen pixels (origin bottom-left, y up).
  Affine2 WorldToScreenMatrix() const;
  /// Screen pixels per world unit.
  float PixelsPerUnit() const;

  /// The enabled main camera with the lowest depth (creation order breaks ties), or null.
  static Camera* Main();
  /// Every enabled camera, sorted by depth then creation.
  static std::vector<Camera*> AllEnabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _orthographicSize = 5.f;
  Color _background{0.19f, 0.3f, 0.47f, 1.f};
  int _depth = 0;
  bool _isMain = true;
};

}  // namespace Engine
