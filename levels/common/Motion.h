// The movements that many scenes share.
#pragma once

#include "levels/common/Canvas.h"

namespace game {

// To each of the scales in turn.
Action scaleSteps(double secondsEach, const std::vector<Scale>& scales);
// The same with factors for both axes; `kind` is scaled or absolute.
Action scaleSteps(double secondsEach, Scale (*kind)(double), const std::vector<double>& factors);

// For ever. The width never comes back to full: the button seems to nod.
Action backButtonPulse();
// For ever, and always larger than life.
Action beaconPulse();
// A tapped hint device swells and settles; `kind` is scaled or absolute.
Action tapBounce(Scale (*kind)(double));

// An item turns once on its way to its slot on the inventory panel.
Action collectFlight(Spot slot, double seconds = 1.0);
Action collectFlight(Spot slot, Scale scaleInSlot);
// For things that answer again while they are still on their way. Moves add up, so the one under way is given up.
void redirect(Node& node, Action journey);
// A thing that is put somewhere while it is still on its way stops there, upright, instead of flying on from it.
void putAt(Node& node, Spot at);

}  // namespace game
