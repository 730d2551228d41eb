// The particle effects that speak to the player. None is ever removed: the brief ones end by themselves.
#pragma once

#include "levels/common/Canvas.h"

namespace game {

// Glitters on something the player can act on, until it is hidden.
ParticleEffect* addObjectiveMarker(Canvas& canvas, Point at);
ParticleEffect* addObjectiveMarker(Canvas& canvas, const Node& object);

void addTouchSpark(Canvas& canvas, Point touch);
// A hint that appears on its target.
void addHintMarker(Canvas& canvas, const Node& target);
// A hint that flies from the hint device to where its target is now.
ParticleEffect* sendHint(Canvas& canvas, const Node& device, const Node& target);

}  // namespace game
