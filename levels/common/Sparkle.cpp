/*
 * Adds particle effects at touches and at the positions of nodes. Objective markers take the
 * default placement, while sparks and hints go through addOverScene(), at z 55 and with a scale
 * that ignores the view size.
 */
#include "levels/common/Sparkle.h"

namespace game {
namespace {

ParticleEffect* addOverScene(Canvas& canvas, const std::string& file, Point at) {
    ParticleEffect* effect = canvas.particles(file, {.scale = absolute(1), .z = 55});
    // The point is already in view units, so it is set directly; a Spot in the placement would be
    // scaled again.
    effect->position = at;
    return effect;
}

}  // namespace

ParticleEffect* addObjectiveMarker(Canvas& canvas, Point at) {
    ParticleEffect* marker = canvas.particles("Main_Obj_Plist.plist", {});
    marker->position = at;
    return marker;
}

ParticleEffect* addObjectiveMarker(Canvas& canvas, const Node& object) {
    return addObjectiveMarker(canvas, object.position);
}

void addTouchSpark(Canvas& canvas, Point touch) {
    addOverScene(canvas, "Other_touch_particls.plist", touch);
}

void addHintMarker(Canvas& canvas, const Node& target) {
    addOverScene(canvas, "hint_pilist.plist", target.position);
}

ParticleEffect* sendHint(Canvas& canvas, const Node& device, const Node& target) {
    ParticleEffect* hint = addOverScene(canvas, "hint_plist.plist", device.position);
    hint->run(moveTo(1.0, target.position));
    return hint;
}

}  // namespace game
