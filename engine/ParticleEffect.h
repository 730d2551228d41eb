#pragma once

#include <random>

#include "engine/Node.h"
#include "engine/ParticleRecipe.h"

namespace engine {

// Particles from a property list. They stay where they were emitted when the effect moves on.
class ParticleEffect : public Node {
public:
    explicit ParticleEffect(std::string file);

    const std::string& fileName() const { return file; }
    size_t liveParticles() const;
    // A finished effect has given up its particles and its images; it costs only its place in the scene.
    bool isFinished() const { return flows.empty(); }

private:
    // All that a particle does follows from its age and from what it drew at birth.
    struct Particle {
        double born, life;
        Point home, offset, velocity, gravity;
        double sway, swayPeriod, swayPhase, size, growth, angle, spin;
    };
    struct Flow {
        const Emitter* emitter;
        std::vector<Particle> particles;
        long emitted = 0;
    };

    void update(double seconds) override;
    void paint(Graphics& graphics, const Transform& parentToScreen) const override;
    void emitDue(Flow& flow, double seconds);
    Particle makeParticle(const Emitter& emitter, double born, Point home);
    Stamp stampOf(const Particle& particle, const Emitter& emitter) const;
    double pick(Range range);

    std::vector<Flow> flows;
    std::string file;
    std::shared_ptr<const ParticleRecipe> recipe;
    std::minstd_rand dice;
    double now = 0;
    Point lastPosition;
};

}  // namespace engine
