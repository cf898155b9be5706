/*
 * Gives birth to particles, moves them and ends the effect once it is spent. Begin starts a run
 * and Wake hands the system to ParticleSimulation, which calls Simulate; that follows the node,
 * moves the old particles, emits new ones, lets the jobs act, erases the dead and checks for the
 * end. m_emitting covers the time of births, while m_playing lasts until the particles and the
 * systems below are done as well. Play, Stop and StopAndClear reach down the active branch, Emit
 * just this system.
 */
#include "engine/particles/particle_system.h"

#include "engine/content/type_builder.h"
#include "engine/core/travel.h"
#include "engine/particles/particle_simulation.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81F;

bool IsAnyPlayingBelow(const Node& node) {
    return std::ranges::any_of(node.ownedChildren(), [](const std::unique_ptr<Node>& child) {
        // The search goes no deeper than a child with a system, as FinishIfSpent keeps that one
        // playing while those below it play.
        const Ref<ParticleSystem> system = child->Find<ParticleSystem>();
        return system ? system->isPlaying() : IsAnyPlayingBelow(*child);
    });
}

template <class Visit>
void ForEachSystem(const Node& node, const Visit& visit) {
    if (const Ref<ParticleSystem> system = node.Find<ParticleSystem>()) {
        visit(*system);
    }
    for (const std::unique_ptr<Node>& child : node.ownedChildren()) {
        if (child->activeInHierarchy()) {
            ForEachSystem(*child, visit);
        }
    }
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("loop", &ParticleSystem::loop)
        .Field("delay", &ParticleSystem::delay)
        .Field("duration", &ParticleSystem::duration)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("space", &ParticleSystem::space)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rate", &ParticleSystem::rate)
        .Field("spacing", &ParticleSystem::spacing)
        .Field("burst", &ParticleSystem::burst)
        .Field("shape", &ParticleSystem::shape)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("inheritVelocity", &ParticleSystem::inheritVelocity)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("StopAndClear", &ParticleSystem::StopAndClear)
        .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    ForEachSystem(node(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    // Particles already born live on, and FinishIfSpent ends the run after the last of them.
    ForEachSystem(node(), [](ParticleSystem& system) { system.m_emitting = false; });
}

void ParticleSystem::StopAndClear() {
    ForEachSystem(node(), [](ParticleSystem& system) { system.Clear(); });
}

void ParticleSystem::Emit(int count) {
    if (activeAndEnabled()) {
        for (int i = 0; i < std::min(count, maxParticles); ++i) {
            Spawn(0);
        }
        Wake();
    }
}

void ParticleSystem::CheckContent() {
    if (duration <= 0 || maxParticles < 1) {
        Fail("a particle system needs a duration and room for a particle");
    }
}

void ParticleSystem::OnCreated() {
    m_jobs = node().FindAll<ParticleJob>();
}

void ParticleSystem::OnEnabled() {
    // A move made while disabled must not count as velocity.
    m_positionKnown = false;
    m_velocity = {};
    if (playOnEnable) {
        Begin();
    }
    Wake();
}

void ParticleSystem::OnDisabled() {
    Clear();
}

void ParticleSystem::Begin() {
    // Play changes nothing while births go on, but a stopped system may begin again while its old
    // particles live.
    if (!activeAndEnabled() || m_emitting) {
        return;
    }
    m_playing = true;
    m_emitting = true;
    m_burstDue = true;
    m_ribbonBroken = true;
    // Births wait while the time is negative: a delay of 0.5 starts it at -0.5.
    m_time = -delay;
    m_owedByTime = 0;
    m_owedByDistance = 0;
    Wake();
}

void ParticleSystem::Clear() {
    m_particles.clear();
    m_playing = false;
    m_emitting = false;
}

void ParticleSystem::Wake() {
    if (!m_awake) {
        // A sleeping system does not follow its node, so the last position it knows is stale.
        m_positionKnown = false;
        Service<ParticleSimulation>().Wake(*this);
    }
}

bool ParticleSystem::isBusy() const {
    // A system that inherits velocity counts as busy even when idle, so that its node's velocity
    // is still measured.
    return m_playing || !m_particles.empty() || (inheritVelocity != 0 && activeAndEnabled());
}

void ParticleSystem::Simulate(float seconds) {
    // A velocity to inherit takes two frames to measure.
    const bool ready = m_positionKnown || inheritVelocity == 0;
    // This sets m_positionKnown, so `ready` has to be read before it.
    FollowNode(seconds);
    // Comes before the emitter, since Spawn has already moved a newborn by its age.
    MoveParticles(seconds);
    if (m_emitting && ready) {
        RunEmitter(seconds);
    }
    if (!m_particles.empty()) {
        // The jobs go before the erasing, so a particle that one of them kills is gone in the same
        // frame.
        for (const Ref<ParticleJob>& job : m_jobs) {
            if (job) {
                Guarded([&] { job->OnParticlesMoved(*this); });
            }
        }
        std::erase_if(m_particles, [](const Particle& particle) { return !particle.alive(); });
        MeasureBounds();
    }
    FinishIfSpent();
}

void ParticleSystem::FollowNode(float seconds) {
    const Vec3 position = node().position();
    const Vec3 moved = position - std::exchange(m_lastPosition, position);
    // A jump or a first sighting gives no velocity, and breaks the ribbon, which would otherwise
    // be drawn across the gap.
    const bool travelled = std::exchange(m_positionKnown, true) && !IsJump(moved, seconds);
    m_velocity = travelled ? moved / seconds : Vec3{};
    m_ribbonBroken = m_ribbonBroken || !travelled;
}

void ParticleSystem::MoveParticles(float seconds) {
    const Vec3 fall = Fall();
    for (Particle& particle : m_particles) {
        Move(particle, fall, seconds);
    }
}

void ParticleSystem::RunEmitter(float seconds) {
    m_time += seconds;
    if (m_time < 0) {
        return;
    }
    if (std::exchange(m_burstDue, false)) {
        Emit(burst);
    }
    EmitEvenly(m_owedByTime, rate * seconds, seconds);
    if (spacing > 0) {
        // A move of 3 units at a spacing of 0.5 owes 6 particles.
        EmitEvenly(m_owedByDistance, glm::length(m_velocity) * seconds / spacing, seconds);
    }
    if (m_time >= duration) {
        // Keeps the overshoot, so that cycles do not drift: with a duration of 2, a time of 2.03
        // goes on from 0.03.
        m_time = std::fmod(m_time, duration);
        m_emitting = loop;
        m_burstDue = true;
    }
}

/// Spreads the births over the frame, so that a fast emitter leaves a line and not a row of clumps.
void ParticleSystem::EmitEvenly(float& owed, float amount, float seconds) {
    // The clamp bounds the loop on a long frame. What the loop leaves owed is below 1, so it is
    // entered just when `amount` is above zero, and the division holds.
    owed += Clamp(amount, 0, static_cast<float>(maxParticles));
    while (owed >= 1) {
        owed -= 1;
        // An amount of 2.5 on top of 0.5 owed makes three births, aged 0.8, 0.4 and 0 of the
        // frame.
        Spawn(Clamp01(owed / amount) * seconds);
    }
}

void ParticleSystem::Spawn(float age) {
    // A full system turns the newcomer away, and leaves m_ribbonBroken for the next birth.
    if (particleCount() >= maxParticles) {
        return;
    }
    const Ray ray = shape.RandomLaunch();
    Particle particle{.position = ray.origin,
                      .velocity = ray.direction * RandomIn(startSpeed),
                      .lifetime = RandomIn(startLifetime),
                      .color = RandomIn(startColor),
                      .size = RandomIn(startSize),
                      .rotation = RandomIn(startRotation),
                      .spin = RandomIn(spin),
                      .startsRibbon = std::exchange(m_ribbonBroken, false)};
    if (space == Space::World) {
        // Goes back to where the emitter was at the moment of birth.
        particle.position = node().PointToWorld(particle.position) - m_velocity * age;
        particle.velocity = node().DirectionToWorld(particle.velocity) + m_velocity * inheritVelocity;
    }
    // Lets the newborn live through the part of the frame since its birth.
    Move(particle, Fall(), age);
    m_particles.reserve(static_cast<std::size_t>(maxParticles));
    m_particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, const Vec3& fall, float seconds) const {
    // Without the floor at zero a strong drag would turn the flight round: drag 5 over 0.25
    // seconds gives a factor of -0.25.
    particle.velocity = (particle.velocity + fall * seconds) * std::max(0.0F, 1 - drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

Vec3 ParticleSystem::Fall() const {
    const Vec3 fall{0, kGravity * gravity, 0};
    // Gravity points down in the world, so a local system needs it in the frame of its node, which
    // may be tilted.
    return space == Space::Local && gravity != 0 ? node().DirectionToLocal(fall) : fall;
}

void ParticleSystem::MeasureBounds() {
    Vec3 low = m_particles.empty() ? Vec3{} : m_particles.front().position;
    Vec3 high = low;
    for (const Particle& particle : m_particles) {
        low = glm::min(low, particle.position);
        high = glm::max(high, particle.position);
    }
    m_bounds = Bounds::Between(low, high);
}

void ParticleSystem::FinishIfSpent() {
    if (!m_playing || m_emitting || !m_particles.empty() || IsAnyPlayingBelow(node())) {
        return;
    }
    // Lowered before the action, so that a listener can call Play and the new run stands.
    m_playing = false;
    if (stopAction == StopAction::Deactivate) {
        node().SetActive(false);
    } else if (stopAction == StopAction::Callback) {
        for (const Ref<ParticleStopListener>& listener : node().FindAll<ParticleStopListener>()) {
            listener->OnParticlesStopped();
        }
    }
}

}  // namespace engine
