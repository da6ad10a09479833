#pragma once
// Gives a unit the game's painted look for its side once it knows its owner. Units
// are built from one template for both sides, and the side is set just before they
// start; kinds the art does not know keep their plain placeholder look.
#include <string>

#include "engine/core/component.h"

namespace Project::Combat {

class UnitLook : public Engine::Component {
 public:
  UnitLook() = default;
  /// kind: the art's unit name; height: world units from the feet to the top of the head.
  UnitLook(std::string kind, float height) : _kind(std::move(kind)), _height(height) {}

  const std::string& Kind() const { return _kind; }
  /// Another look of the art (before the unit starts), e.g. the King of the player's King deck.
  void SetKind(std::string kind) { _kind = std::move(kind); }

 protected:
  void Start() override;

 private:
  std::string _kind;
  float _height = 0.7f;
};

}  // namespace Project::Combat
