/*
 * Turns the particles of the system on its node into triangles, anew for each view that draws
 * them. Draw sets m_toWorld and m_sizeScale, which LookOf then uses to place, size and colour a
 * particle relative to the camera, so LookOf must not run before them. The method for the mode
 * builds its shapes from those looks in m_batch. Ribbons gather their looks in m_ribbon first,
 * since each point of a band needs its neighbours.
 */
#include "engine/particles/particle_renderer.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/type_builder.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kReferenceHeight = 720;

/// A billboard whose radius covers more pixels than this is drawn as the octagon round its picture's circle: the
/// corners it leaves out are clear in every picture that billboards show, and blended pixels are what a software
/// rasteriser pays most for. A smaller one stays a square, since the rasteriser shades each block of pixels once for
/// every triangle that touches it.
constexpr float kOctagonFrom = 16;

const std::array<Vec2, 8> kOctagon = Octagon(1);

/// Square to `along` and to the line of sight to `position`.
Vec3 Across(const Vec3& along, const Vec3& position) {
    // Positions are relative to the camera, so `position` is itself the line of sight.
    return Normalized(glm::cross(Normalized(along), position));
}

}  // namespace

void ParticleRenderer::Describe(TypeBuilder<ParticleRenderer>& type) {
    type.Field("texture", &ParticleRenderer::texture)
        .Field("blend", &ParticleRenderer::blend)
        .Field("mode", &ParticleRenderer::mode)
        .Field("order", &ParticleRenderer::order)
        .Field("fog", &ParticleRenderer::fog)
        .Field("stretch", &ParticleRenderer::stretch)
        .Field("minPixels", &ParticleRenderer::minPixels)
        .Field("maxScreenShare", &ParticleRenderer::maxScreenShare);
}

void ParticleRenderer::CheckContent() {
    if (!Find<ParticleSystem>()) {
        Fail("a ParticleRenderer needs a ParticleSystem on its node");
    }
}

void ParticleRenderer::OnCreated() {
    m_system = Find<ParticleSystem>();
}

Bounds ParticleRenderer::worldBounds() const {
    const ParticleSystem& system = *m_system;
    float growth = 0;
    for (const Curve::Key& key : system.sizeOverLifetime.keys) {
        growth = std::max(growth, key.value);
    }
    // A streak reaches back by its speed times `stretch`; this counts twice below, since the
    // flight may go either way.
    const float tail = mode == Mode::Stretched ? system.startSpeed.max * stretch : 0;
    Bounds bounds{system.bounds().center, system.bounds().size + system.startSize.max * growth + 2 * tail};
    if (system.space == ParticleSystem::Space::Local) {
        return Transformed(bounds, node().LocalToWorld());
    }
    if (mode == Mode::Ribbon && system.isEmitting()) {
        bounds.Enclose({node().position()});
    }
    return bounds;
}

bool ParticleRenderer::IsSeenFrom(const View& view) const {
    // The first test shields worldBounds, which reads through m_system unchecked.
    return m_system && m_system->particleCount() > 0 && view.Sees(worldBounds());
}

void ParticleRenderer::Draw(const View& view, DrawList& list) {
    const bool local = m_system->space == ParticleSystem::Space::Local;
    // Particles in world space are already where they belong, and take neither the node's place
    // nor its scale.
    m_toWorld = local ? node().LocalToWorld() : Mat4(1);
    m_sizeScale = local ? std::abs(node().scale().x) : 1;
    m_batch.Clear();
    m_batch.SetStyle({.texture = texture, .blend = blend, .fog = fog});
    if (mode == Mode::Ribbon) {
        AddRibbons(view);
    } else {
        const auto add = mode == Mode::Billboard ? &ParticleRenderer::AddBillboard : &ParticleRenderer::AddStretched;
        for (const Particle& particle : m_system->particles()) {
            (this->*add)(particle, view);
        }
    }
    // The vertices are relative to the camera, and this translation puts them back into the world.
    list.AddBatch(m_batch, worldBounds().center, order, glm::translate(Mat4(1), view.position()));
}

ParticleRenderer::Look ParticleRenderer::LookOf(const Particle& particle, const View& view) const {
    // A particle with no lifetime counts as at its end, which also avoids dividing by zero.
    const float life = particle.alive() ? particle.age / particle.lifetime : 1;
    const Vec3 position = Vec3(m_toWorld * Vec4(particle.position, 1)) - view.position();
    // The height of the view, in world units, at the particle's distance: a spread of 0.5 at
    // distance 10 gives 10.
    const float screenHeight = 2 * view.spread().y * glm::length(position);
    const float size = particle.size * m_system->sizeOverLifetime.Evaluate(life) * m_sizeScale;

    Color color = particle.color * m_system->colorOverLifetime.Evaluate(life);
    // With a height of 10 and a share of 0.7 the limit is 7: a size of 3.5 keeps its alpha, 5.25
    // halves it and 7 is clear. The floor of 1e-3 keeps the division finite at distance zero.
    color.a *= 1 - InverseLerp(0.5F, 1, size / std::max(screenHeight * maxScreenShare, 1e-3F));
    // The least width applies after the fade and does not affect it; halving turns width into
    // radius.
    return {position, std::max(size, screenHeight * minPixels / kReferenceHeight) / 2, Pack(color)};
}

void ParticleRenderer::AddBillboard(const Particle& particle, const View& view) {
    const auto [center, radius, color] = LookOf(particle, view);
    // Leaves out what lies behind the camera, and with it a centre at distance zero, by which the
    // pixel count below would divide.
    if (color.a == 0 || glm::dot(center, view.forward()) <= 0) {
        return;
    }
    const float turn = (particle.rotation + particle.spin * particle.age) * kDegToRad;
    const Vec3 right = (view.right() * std::cos(turn) + view.up() * std::sin(turn)) * radius;
    const Vec3 up = (view.up() * std::cos(turn) - view.right() * std::sin(turn)) * radius;
    // Radius 1 at distance 10, with a spread of 0.5 and a screen 720 pixels high, gives 72 pixels,
    // and so an octagon.
    const float pixels = radius / glm::length(center) / view.spread().y * view.screenSize().y / 2;
    if (pixels <= kOctagonFrom) {
        m_batch.AddQuad({center - right + up, {0, 0}, color}, {center + right + up, {1, 0}, color},
                        {center + right - up, {1, 1}, color}, {center - right - up, {0, 1}, color});
        return;
    }
    std::array<BatchVertex, kOctagon.size()> corners;
    std::ranges::transform(kOctagon, corners.begin(), [&](const Vec2& corner) {
        // Maps -1..1 to 0..1 and turns y over, since the picture's rows run down: corner (-1, 1)
        // would get (0, 0), as in the quad.
        return BatchVertex{center + right * corner.x + up * corner.y, (Vec2(corner.x, -corner.y) + 1.0F) / 2.0F, color};
    });
    m_batch.AddOctagon(corners);
}

void ParticleRenderer::AddStretched(const Particle& particle, const View& view) {
    const Look head = LookOf(particle, view);
    if (head.color.a == 0) {
        return;
    }
    // The streak shows its flight as seen from the emitter, and never reaches back beyond it.
    Particle earlier = particle;
    const Vec3 ownVelocity = particle.velocity - m_system->emitterVelocity() * m_system->inheritVelocity;
    // At 20 units a second a stretch of 0.03 spans 0.6 units, but a particle 0.01 seconds old gets
    // just 0.2.
    earlier.position -= ownVelocity * std::min(stretch, particle.age);
    const Look tail = LookOf(earlier, view);

    // Each end is capped by its radius, so that a streak that flies straight away from the camera is still a dot.
    const Vec3 sideways = Across(head.position - tail.position, head.position);
    const Vec3 across = sideways == Vec3{} ? view.up() : sideways;
    // The second cross product leaves the flight without its part along the line of sight, still
    // pointing from tail to head.
    const Vec3 along = Across(-across, head.position);
    const Vec3 front = head.position + along * head.radius;
    const Vec3 back = tail.position - along * tail.radius;
    m_batch.AddQuad(
        {back + across * tail.radius, {0, 1}, tail.color}, {front + across * head.radius, {0, 0}, head.color},
        {front - across * head.radius, {1, 0}, head.color}, {back - across * tail.radius, {1, 1}, tail.color});
}

void ParticleRenderer::AddRibbons(const View& view) {
    const ParticleSystem& system = *m_system;
    // Spawn appends and the erasing keeps the order, so the particles come oldest first, which is
    // the order along the band.
    for (const Particle& particle : system.particles()) {
        if (particle.startsRibbon) {
            AddRibbon();
        }
        m_ribbon.push_back(LookOf(particle, view));
    }
    if (system.isEmitting() && !m_ribbon.empty()) {
        // A copy of the newest particle, moved to the emitter at age zero, closes the gap to it.
        Particle head = system.particles().back();
        const bool local = system.space == ParticleSystem::Space::Local;
        head.position = local ? system.shape.offset : node().PointToWorld(system.shape.offset);
        head.age = 0;
        m_ribbon.push_back(LookOf(head, view));
    }
    AddRibbon();
}

/// Uses up the points that were gathered.
void ParticleRenderer::AddRibbon() {
    BatchVertex lastLeft;
    BatchVertex lastRight;
    for (std::size_t i = 0; i < m_ribbon.size(); ++i) {
        const Look& point = m_ribbon[i];
        // The direction at a point runs from the neighbour before it to the one after; at either
        // end the point stands in for the missing one.
        const Vec3 along =
            m_ribbon[std::min(i + 1, m_ribbon.size() - 1)].position - m_ribbon[i > 0 ? i - 1 : 0].position;
        Vec3 across = Across(along, point.position) * point.radius;
        // Flips a side that points against the last one, so that the band does not cross over
        // itself.
        if (glm::dot(across, lastRight.position - lastLeft.position) < 0) {
            across = -across;
        }
        const BatchVertex left{point.position - across, {0, 0.5F}, point.color};
        const BatchVertex right{point.position + across, {1, 0.5F}, point.color};
        // A quad needs two points, and a stretch with both ends clear is left out.
        if (i > 0 && (point.color.a > 0 || lastLeft.color.a > 0)) {
            m_batch.AddQuad(lastLeft, left, right, lastRight);
        }
        lastLeft = left;
        lastRight = right;
    }
    m_ribbon.clear();
}

}  // namespace engine
