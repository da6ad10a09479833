#pragma once
// Delivery of recorded contacts to components, after the step.
#include <vector>

#include "engine/physics/box2d/contact_event.h"

namespace Engine {

/// Delivers and clears `events`. Events a callback causes (a collider switched off
/// gives exits) are appended and delivered in the same pass. Events whose collider is
/// gone are dropped; enter and stay events of a collider switched off meanwhile too.
void DispatchContacts(std::vector<ContactEvent>& events);

}  // namespace Engine
