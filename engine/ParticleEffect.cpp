/*
 * Emits particles as they come due, drops expired ones and draws the rest, with one draw call for
 * each flow. A particle keeps only what was picked at its birth; its place, size and colour are
 * worked out from its age when it is painted. The clock and the last position are shared by all
 * flows and move on once per update. When every flow has run dry, the recipe is released too.
 */
#include "engine/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Stage.h"

namespace engine {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

Colour colourAt(const std::vector<Colour>& colours, double progress) {
    // Needs at least one colour. With three, progress 0.75 gives place 1.5, halfway between the
    // second and the third; at progress 1 the upper index is capped at the last.
    const double place = progress * (colours.size() - 1);
    const Colour from = colours[size_t(place)], to = colours[std::min(size_t(place) + 1, colours.size() - 1)];
    const auto mix = [share = place - std::floor(place)](double a, double b) { return uint8_t(a + (b - a) * share); };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue), mix(from.alpha, to.alpha)};
}

}  // namespace

ParticleEffect::ParticleEffect(std::string fileName)
    : file(std::move(fileName)), recipe(stage().assets.particles(file)), dice(stage().nextSeed()) {
    // The flows point into the recipe, so it must stay alive as long as any flow does.
    for (const Emitter& emitter : *recipe) flows.push_back({&emitter, {}});
}

size_t ParticleEffect::liveParticles() const {
    size_t count = 0;
    for (const Flow& flow : flows) count += flow.particles.size();
    return count;
}

double ParticleEffect::pick(Range range) {
    return std::lerp(range.low, range.high, double(dice()) / dice.max());
}

void ParticleEffect::update(double seconds) {
    if (isFinished()) return;
    // Before the first frame there is no earlier position, and births would be spread from (0, 0).
    if (now == 0) lastPosition = position;
    now += seconds;
    for (Flow& flow : flows) {
        // Emission comes before the clearing, so a prewarmed particle whose life is already over
        // goes before it is ever painted.
        emitDue(flow, seconds);
        std::erase_if(flow.particles, [this](const Particle& each) { return now >= each.born + each.life; });
    }
    lastPosition = position;
    std::erase_if(flows, [this](const Flow& flow) {
        // An empty flow may only be between births. It is over when its burst was all it had, or
        // when its duration has passed.
        return flow.particles.empty() && (flow.emitter->rate == 0 || now >= flow.emitter->duration);
    });
    if (isFinished()) {
        flows.shrink_to_fit();
        recipe.reset();
    }
}

void ParticleEffect::emitDue(Flow& flow, double seconds) {
    const Emitter& emitter = *flow.emitter;
    // A prewarmed emitter has been at work for a whole life when the effect starts.
    const double start = emitter.prewarm ? -emitter.life.high : 0;
    // A birth time follows from the particle's number, so the rate does not drift with frame
    // length. With burst 5, rate 10 and start 0, numbers 0 to 4 are born at 0 and number 7 at 0.2
    // s. One not yet due keeps its number for a later frame.
    for (;; ++flow.emitted) {
        const double afterBurst = flow.emitted - emitter.burst;
        if (afterBurst >= 0 && emitter.rate == 0) return;
        const double born = afterBurst < 0 ? 0 : start + afterBurst / emitter.rate;
        if (born > now || born > emitter.duration) return;
        // Births are spread along the way the effect moved in this frame, so that a trail has no gaps.
        const double back = seconds > 0 ? std::min(1.0, (now - born) / seconds) : 0;
        // A birth 0.005 s ago in a 0.02 s frame gives 0.25, a quarter of the way back to the last
        // position. Births older than the frame stop at that position.
        flow.particles.push_back(makeParticle(emitter, born, position + (lastPosition - position) * back));
    }
}

ParticleEffect::Particle ParticleEffect::makeParticle(const Emitter& emitter, double born, Point home) {
    // Braces make x draw before y; parentheses would leave the order open, and with it what a seed
    // produces.
    const auto pickPoint = [this](Range x, Range y) { return Point{pick(x), pick(y)}; };
    // One direction serves both the offset on the radius and the velocity, so with positive values
    // particles fly straight out from the centre.
    const double direction = pick(emitter.direction) / 360 * kFullTurn;
    const Point heading(std::cos(direction), std::sin(direction));
    const Point outwards = heading * pick(emitter.radius);
    return {.born = born,
            .life = pick(emitter.life),
            .home = home,
            .offset = pickPoint(emitter.spreadX, emitter.spreadY) + outwards,
            .velocity = heading * pick(emitter.speed),
            .gravity = pickPoint(emitter.gravityX, emitter.gravityY),
            .sway = pick(emitter.sway),
            .swayPeriod = pick(emitter.swayPeriod),
            .swayPhase = pick({0, 1}),
            .size = pick(emitter.size),
            .growth = pick(emitter.growth),
            .angle = pick(emitter.angle),
            .spin = pick(emitter.spin)};
}

Stamp ParticleEffect::stampOf(const Particle& particle, const Emitter& emitter) const {
    const double age = now - particle.born, progress = std::min(1.0, age / particle.life);
    // With period 2 and phase 0, age 0.5 is a quarter turn, the full sway to one side.
    const Point swing(particle.sway * std::sin((age / particle.swayPeriod + particle.swayPhase) * kFullTurn), 0);
    const Point place = particle.offset + particle.velocity * age + particle.gravity * (age * age / 2) + swing;
    const Size image = emitter.texture->size;
    // The size is a width, so dividing by the image's width gives a scale: size 20 with growth 2
    // on a 40-pixel image goes from 0.5 to 1.
    const double zoom = particle.size * std::lerp(1.0, particle.growth, progress) / image.width;
    const double angle = particle.angle + particle.spin * age;
    // The inner transform centres the image on its place, and the outer one carries that to the
    // birth point under the effect's current scale. The effect's rotation is left out.
    return {Transform::placing({}, particle.home, scale, {}) *
                Transform::placing(Point(image.width / 2, image.height / 2), place, Scale(zoom, zoom), {angle, angle}),
            colourAt(emitter.colours, progress)};
}

void ParticleEffect::paint(Graphics& graphics, const Transform& parentToScreen) const {
    for (const Flow& flow : flows) {
        std::vector<Stamp> stamps;
        stamps.reserve(flow.particles.size());
        for (const Particle& particle : flow.particles) {
            const Stamp stamp = stampOf(particle, *flow.emitter);
            // Birth points are in the parent's coordinates, so the effect's own transform is not
            // applied; it would drag old particles along.
            stamps.push_back({parentToScreen * stamp.transform, stamp.tint});
        }
        graphics.draw(*flow.emitter->texture, stamps, flow.emitter->blend);
    }
}

}  // namespace engine
