#pragma once

#include "engine/core/curve.h"
#include "engine/particles/emitter_shape.h"
#include "engine/particles/particle.h"
#include "engine/scene/awake_list.h"
#include "engine/scene/component.h"

namespace engine {

class ParticleSystem;

/// For a component on the node of a particle system: the system's job callback.
class ParticleJob {
public:
    virtual ~ParticleJob() = default;

    /// In each frame in which there are particles, once they have moved.
    virtual void OnParticlesMoved(ParticleSystem& system) = 0;
};

/// For a component on the node of a particle system whose stop action is Callback.
class ParticleStopListener {
public:
    virtual ~ParticleStopListener() = default;
    virtual void OnParticlesStopped() = 0;
};

/// Emits and moves particles, the same whether or not they are drawn; a ParticleRenderer beside it shows them.
/// Deactivating its node stops it and clears them.
class ParticleSystem final : public Component {
public:
    enum class Space { World, Local };
    friend auto EnumNames(Space /*space*/) { return std::array{"world", "local"}; }

    /// What happens once it has played, emits no more, and its particles and those of the systems below it are gone.
    enum class StopAction { None, Deactivate, Callback };
    friend auto EnumNames(StopAction /*action*/) { return std::array{"none", "deactivate", "callback"}; }

    static void Describe(TypeBuilder<ParticleSystem>& type);

    bool playOnEnable = true;
    bool loop = true;
    float delay = 0;
    float duration = 1;
    StopAction stopAction = StopAction::None;
    Space space = Space::World;
    int maxParticles = 256;  ///< While there are this many, no more are born.

    float rate = 0;     ///< Particles a second.
    float spacing = 0;  ///< Metres of travel for each further particle; 0 for none.
    int burst = 0;      ///< Particles at the start of each `duration`.
    EmitterShape shape;

    Spread<float> startLifetime{1};
    Spread<float> startSpeed{0};
    Spread<float> startSize{1};
    Spread<float> startRotation{0};
    Spread<float> spin{0};
    Spread<Color> startColor;
    float inheritVelocity = 0;  ///< The share of the node's own velocity that particles in world space start with.

    float gravity = 0;  ///< In multiples of the world's.
    float drag = 0;
    Gradient colorOverLifetime;
    Curve sizeOverLifetime = Curve::Constant(1);

    /// These three also reach the systems on the active nodes below. Play leaves one that is emitting alone.
    void Play();
    void Stop();
    void StopAndClear();

    /// Adds particles at once, playing or not. They first move in this frame's particle stage.
    void Emit(int count);

    /// From Play until it emits no more and the last particle, here and below, is gone.
    bool isPlaying() const { return m_playing; }
    bool isEmitting() const { return m_emitting; }

    /// Oldest first, to read or change in place. Valid until the next emission or particle stage.
    std::span<Particle> particles() { return m_particles; }
    std::span<const Particle> particles() const { return m_particles; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    /// Around the particles' centres, in the system's space.
    const Bounds& bounds() const { return m_bounds; }

    /// How fast the node moved in the last frame. Known while it emits, and always if it has `inheritVelocity`.
    const Vec3& emitterVelocity() const { return m_velocity; }

    void CheckContent() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ParticleSimulation;
    friend class AwakeList<ParticleSystem>;

    void Begin();
    void Clear();
    void Wake();
    bool isBusy() const;

    void Simulate(float seconds);
    void FollowNode(float seconds);
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    void EmitEvenly(float& owed, float amount, float seconds);

    /// A particle that was born `age` seconds ago, where the node was then.
    void Spawn(float age);
    void Move(Particle& particle, const Vec3& fall, float seconds) const;
    Vec3 Fall() const;
    void MeasureBounds();
    void FinishIfSpent();

    std::vector<Particle> m_particles;
    std::vector<Ref<ParticleJob>> m_jobs;
    Bounds m_bounds;
    Vec3 m_lastPosition;
    Vec3 m_velocity;
    float m_time = 0;
    float m_owedByTime = 0;
    float m_owedByDistance = 0;
    bool m_burstDue = false;
    bool m_ribbonBroken = true;
    bool m_positionKnown = false;
    bool m_playing = false;
    bool m_emitting = false;
    bool m_awake = false;
};

}  // namespace engine
