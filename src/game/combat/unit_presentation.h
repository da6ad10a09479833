#pragma once
// Dresses a unit template for the screen and the speakers: its animation sets for both
// sides, hit flash and punch, effects, sounds, flight trail and hit-point bar. Behaviour
// works the same without any of it.
#include <optional>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Project::Combat {

/// Whether units and buildings made from now on carry their presentation. By default they do
/// with a window and do not headless, where nobody sees or hears it and it would only cost time;
/// tests turn it on to check it. Behaviour is the same either way.
bool PresentationEnabled();
/// Forces presentation on or off; `std::nullopt` goes back to the default.
void SetPresentationEnabled(std::optional<bool> enabled);

/// Does nothing while presentation is off. `lookKind`: the art's unit name; `figureHeight`: world units from the feet to the top of the
/// head; Kings keep their sorting order, do not fly and show their hit points on the screen instead.
void InstallUnitPresentation(Engine::GameObject& root, std::string_view lookKind, float figureHeight, bool isKing);

}  // namespace Project::Combat
