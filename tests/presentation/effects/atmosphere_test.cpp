/*
 * Builds small scenes from YAML text, runs a few frames and checks what the sky, the particles,
 * the anchors and the clouds have become. Nodes and components are fetched again by the names
 * given in the scene text.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/effects/atmosphere_thickness_controller.h"
#include "presentation/effects/clouds.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using AtmosphereTest = GameTest;

TEST_F(AtmosphereTest, ThinsACopyOfTheSkyWithAltitudeAndPutsTheOriginalBack) {
    Place(R"(
      - name: Air
        components:
          - Environment: {sky: {shader: sky, floats: {_AtmosphereThickness: 1}}}
          - AtmosphereThicknessController:
              {maxAltitude: 1000, thickness: [[0, 1], [1, 0]], color: [[0, [1, 1, 1]], [1, [0, 0, 1]]]})");
    const Ref<Material> shared = Environment::Current().sky;
    RunFrames(2);
    Place("[{name: Eye, position: [0, 750, 0], components: [Camera]}]");
    RunFrames(2);

    // At 750 of 1000 the curves are read at 0.75, so thickness and red, both falling from 1 to 0,
    // come to 0.25. The shared material must still read 1, because writing to it would change it
    // for whoever else holds it.
    const Ref<Material> copy = Environment::Current().sky;
    EXPECT_FLOAT_EQ(copy->GetFloat("_AtmosphereThickness"), 0.25F);
    EXPECT_FLOAT_EQ(Environment::Current().fogColor.r, 0.25F);
    EXPECT_EQ(shared->GetFloat("_AtmosphereThickness"), 1);

    // Without its controller the environment gets the first material back and the copy is
    // destroyed, so the Ref held here turns empty.
    Destroy(Get<AtmosphereThicknessController>("Air"));
    RunFrames(2);
    EXPECT_EQ(Environment::Current().sky, shared);
    EXPECT_FALSE(copy);
}

TEST_F(AtmosphereTest, EndsTheParticlesThatItsNodeHasPassed) {
    Place(R"(
      - name: Wisps
        position: [100, 0, 0]
        rotation: [0, 90, 0]
        components: [ParticleSystem: {startLifetime: 9}, AtmosphereParticlesController])");
    ParticleSystem& system = Get<ParticleSystem>("Wisps");
    system.Emit(2);
    // A yaw of 90 degrees makes the node face +x, so from x = 100 the particle at 99 lies behind
    // it and the one at 101 ahead. The z offsets run across that axis and must not count.
    system.particles()[0].position = {99, 0, 50};
    system.particles()[1].position = {101, 0, -50};
    RunFrames(2);

    ASSERT_EQ(system.particleCount(), 1);
    EXPECT_EQ(system.particles()[0].position.x, 101);
}

TEST_F(AtmosphereTest, AnAnchorKeepsItsPlaceInTheFrameOfItsSource) {
    Place(R"(
      - {name: Source, position: [10, 0, 0]}
      - {name: Turning, position: [10, 0, 5], components: [TransformAnchor: {source: Source, syncRotation: true}]}
      - {name: Level, position: [10, 0, 5], components: [TransformAnchor: {source: Source}]})");
    // Both anchors start (0, 0, 5) from the source. The quarter turn carries that offset to (5, 0,
    // 0), and the new position makes it (5, 7, 0).
    NodeNamed("Source").SetPose({0, 7, 0}, Euler({0, 90, 0}));
    RunFrames();

    EXPECT_LT(glm::distance(NodeNamed("Level").position(), Vec3(5, 7, 0)), 1e-4F);
    EXPECT_LT(glm::distance(NodeNamed("Level").forward(), kForward), 1e-4F);
    EXPECT_LT(glm::distance(NodeNamed("Turning").forward(), kRight), 1e-4F);
}

TEST_F(AtmosphereTest, CloudsAreScatteredByTheDrawsInOrderAndTheirStandInsHidden) {
    Place(R"(
      - name: Sky
        components: [CloudsGenerator: {radius: 1000, scaleSpread: 2}]
        children: [{name: Cloud, template: cloud, position: [0, 50, 0]}])");
    // Seeding twice replays the same draws, so an extra draw or another order in Randomize fails
    // the test. A first draw of 0.75 puts x at (0.75 - 0.5) * 1000 = 250, while the height of 50
    // gives way to 0.
    Random::Seed(3);
    std::array<float, 6> u{};
    std::ranges::generate(u, Random::Value);
    Random::Seed(3);
    Get<CloudsGenerator>("Sky").Randomize();
    RunFrames();

    const Node& cloud = NodeNamed("Cloud");
    EXPECT_EQ(cloud.localPosition(), Vec3(u[0] - 0.5F, 0, u[1] - 0.5F) * 1000.0F);
    EXPECT_NEAR(cloud.localEulerAngles().y, u[2] * 360, 0.01F);
    EXPECT_EQ(cloud.localScale(), 1.0F + Vec3(u[3], u[4], u[5]) * 2.0F);
    EXPECT_FALSE(Get<MeshRenderer>("Shape").enabled());
}

}  // namespace
