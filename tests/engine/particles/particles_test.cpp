/*
 * Builds emitters from short pieces of scene text, runs the world in fixed frames and compares the
 * particles, or the vertices drawn for them, with numbers worked out from the fields. A frame is a
 * sixtieth of a second, so a speed of 60 covers 1 unit per frame. Tests that need callbacks work
 * on a copy with a watcher attached, and moving emitters are carried by hand, one step before each
 * frame.
 */
#include "engine/particles/particle_renderer.h"
#include "engine/render/draw_list.h"
#include "support/game_test.h"

namespace engine {
namespace {

// Records where the first particle is after each move and kills it at the second, so a system with
// one particle yields exactly two entries however long it runs on.
class Watcher final : public Component, public ParticleJob, public ParticleStopListener {
public:
    std::vector<Vec3> seen;
    int stops = 0;

    void OnParticlesMoved(ParticleSystem& system) override {
        seen.push_back(system.particles().front().position);
        if (seen.size() == 2) {
            system.particles().front().Kill();
        }
    }
    void OnParticlesStopped() override { ++stops; }
};

class ParticlesTest : public GameTest {
protected:
    ParticleSystem& Make(const std::string& fields, const std::string& look = "") {
        const std::string components = "[ParticleSystem: {" + fields + "}, ParticleRenderer: {" + look + "}]";
        return *Place("\n- {name: Emitter, components: " + components + "}")->Find<ParticleSystem>();
    }

    /// With a watcher that is there from the start.
    static Ref<Watcher> WatchedCopy(const ParticleSystem& system) {
        // The copy stays inactive until the watcher is attached, so its particle system does not
        // start without one.
        const Ref<Node> copy = CloneInactive(system.node(), nullptr);
        const Ref<Watcher> watcher = copy->Add<Watcher>();
        copy->SetActive(true);
        return watcher;
    }

    void Fly(Node& node, const Vec3& velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            node.SetPosition(node.position() + velocity * static_cast<float>(kFrame));
            RunFrames();
        }
    }

    /// What a camera at the origin, looking along z, is given to draw.
    static std::vector<BatchVertex> Drawn(const ParticleSystem& system) {
        DrawList list;
        system.Find<ParticleRenderer>()->Draw(kView, list);
        list.Sort({});
        std::vector<BatchVertex> vertices;
        list.ForEachBlended([&](const DrawList::Item& item) {
            // Each item overwrites the one before, so this suits a system that draws a single
            // batch. With nothing to draw the result is empty.
            vertices.assign(item.batch->vertices().begin(), item.batch->vertices().end());
        });
        return vertices;
    }

    static inline const View kView{{}, {}, {}, {1280, 720}};
};

TEST_F(ParticlesTest, EmitsByRateAndBurstUpToItsLimit) {
    const ParticleSystem& steady = Make("rate: 100, startLifetime: 0.5");
    const ParticleSystem& bursts = Make("burst: 5, duration: 0.4, delay: 0.1, startLifetime: 9");
    const ParticleSystem& limited = Make("rate: 1e12, maxParticles: 7");
    RunSeconds(1);
    EXPECT_NEAR(steady.particleCount(), 50, 1);
    // Bursts fall at 0.1, 0.5 and 0.9 seconds, the delay and then every duration, which makes 3
    // times 5. None has died, as they live for 9 seconds.
    EXPECT_EQ(bursts.particleCount(), 15);
    EXPECT_LE(limited.particleCount(), 7);
}

TEST_F(ParticlesTest, AFastEmitterLeavesAnEvenTrailButNoneAcrossAJump) {
    ParticleSystem& trail = Make("spacing: 2, startLifetime: 9");
    // The node covers 6.5 units per frame, 130 in all, which at a spacing of 2 makes about 65
    // particles. Several are born in one frame, so they must be spread along the way and not
    // heaped at its end.
    Fly(trail.node(), {0, 0, 390}, 20);
    ASSERT_GT(trail.particleCount(), 50);
    for (int i = 1; i < trail.particleCount(); ++i) {
        ASSERT_NEAR(trail.particles()[i].position.z - trail.particles()[i - 1].position.z, 2, 0.01);
    }

    const int before = trail.particleCount();
    trail.node().SetPosition({5000, 0, 0});
    RunFrames();
    EXPECT_EQ(trail.particleCount(), before);
    Fly(trail.node(), {0, 0, 390}, 1);
    EXPECT_TRUE(trail.particles()[before].startsRibbon);
}

TEST_F(ParticlesTest, RoundsLeaveWithinTheConeAndWithTheEmittersVelocity) {
    ParticleSystem& gun = Make("playOnEnable: false, startSpeed: 1000, inheritVelocity: 1, shape: {angle: 2}");
    gun.node().SetRotation(LookRotation(kRight));
    Fly(gun.node(), {0, 0, 300}, 3);
    gun.Emit(200);
    float widest = 0;
    for (const Particle& round : gun.particles()) {
        EXPECT_NEAR(glm::length(round.velocity - Vec3(0, 0, 300)), 1000, 0.1);
        widest = std::max(widest, Angle(round.velocity - Vec3(0, 0, 300), kRight));
    }
    // With 200 rounds the widest should come close to the cone's 2 degrees; a much smaller angle
    // would mean that the cone is not filled.
    EXPECT_NEAR(widest, 1.95, 0.07);
}

TEST_F(ParticlesTest, GravityAndDragSettleAtATerminalSpeed) {
    const ParticleSystem& ember = Make("burst: 1, loop: false, startLifetime: 9, gravity: 2, drag: 2");
    RunSeconds(5);
    // Speed settles where drag cancels gravity: twice 9.81, divided by the drag of 2, is 9.81
    // downwards.
    EXPECT_NEAR(ember.particles().front().velocity.y, -9.81, 0.4);
}

TEST_F(ParticlesTest, TheJobSeesEachMoveAndMayEndAParticle) {
    const Ref<Watcher> watcher = WatchedCopy(Make("playOnEnable: false, startSpeed: 60"));
    watcher->Find<ParticleSystem>()->Emit(1);
    RunFrames(5);
    ASSERT_EQ(watcher->seen.size(), 2U);
    EXPECT_NEAR(watcher->seen[0].z, 1, 1e-4);
    EXPECT_NEAR(watcher->seen[1].z, 2, 1e-4);
}

TEST_F(ParticlesTest, TheStopActionWaitsForTheLastParticleOfTheChildren) {
    Place(R"(
- name: Fire
  components: [ParticleSystem: {playOnEnable: false, stopAction: callback}]
  children:
    - {name: Smoke, components: [ParticleSystem: {playOnEnable: false, rate: 30, startLifetime: 1}]}
)");
    const Ref<Watcher> watcher = WatchedCopy(Get<ParticleSystem>("Fire"));
    ParticleSystem& fire = *watcher->Find<ParticleSystem>();
    // Reached through the copy and not by name, because the placed original has a child called
    // Smoke too.
    const ParticleSystem& smoke = *fire.node().child(0).Find<ParticleSystem>();
    fire.Play();
    RunSeconds(2);
    fire.Stop();
    // The last smoke was born about when Fire stopped and lives for 1 second. After 0.9 it still
    // holds the stop back; after 1.2 it is gone and the callback has run once.
    RunSeconds(0.9);
    EXPECT_TRUE(fire.isPlaying());
    EXPECT_EQ(watcher->stops, 0);
    RunSeconds(0.3);
    EXPECT_FALSE(fire.isPlaying());
    EXPECT_EQ(watcher->stops, 1);

    fire.Play();
    RunSeconds(0.5);
    EXPECT_GT(smoke.particleCount(), 0);
    fire.StopAndClear();
    EXPECT_EQ(smoke.particleCount(), 0);
}

TEST_F(ParticlesTest, AOneShotDeactivatesItselfAndPlaysAgainWhenActivated) {
    const ParticleSystem& spark =
        Make("loop: false, duration: 0.1, burst: 3, startLifetime: 0.3, stopAction: deactivate");
    for (int round = 0; round < 2; ++round) {
        spark.node().SetActive(true);
        // At 0.2 seconds emission is over but the burst, which lives 0.3, is still there. At 0.4
        // it has died, and the node switches itself off.
        RunSeconds(0.2);
        EXPECT_EQ(spark.particleCount(), 3);
        RunSeconds(0.2);
        EXPECT_FALSE(spark.node().activeSelf());
    }
}

TEST_F(ParticlesTest, LocalParticlesAreDrawnAtTheirNodeAndFadeBeforeTheyFillTheScreen) {
    const ParticleSystem& puff = Make("space: local, burst: 1, startSize: 10");
    RunFrames();
    puff.node().SetPosition({0, 0, 1000});
    ASSERT_EQ(Drawn(puff).size(), 4U);
    EXPECT_EQ(Drawn(puff)[0].position, Vec3(-5, 5, 1000));
    EXPECT_EQ(Drawn(puff)[0].color.a, 255);

    puff.node().SetPosition({0, 0, 8});
    EXPECT_TRUE(Drawn(puff).empty());
}

TEST_F(ParticlesTest, ALargeBillboardIsTheOctagonRoundItsPicturesCircle) {
    const ParticleSystem& puff = Make("space: local, burst: 1, startSize: 10");
    RunFrames();
    puff.node().SetPosition({0, 0, 100});
    const std::vector<BatchVertex> corners = Drawn(puff);
    ASSERT_EQ(corners.size(), 8U);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const BatchVertex& corner = corners[i];
        const BatchVertex& next = corners[(i + 1) % corners.size()];
        // Each corner shows the part of the picture that the square would have shown there.
        const Vec2 offset(corner.position.x / 5, corner.position.y / 5);
        EXPECT_NEAR(glm::distance(corner.uv, (Vec2(offset.x, -offset.y) + 1.0F) / 2.0F), 0, 1e-5);
        EXPECT_LE(glm::max(std::abs(offset.x), std::abs(offset.y)), 1 + 1e-5);
        // Each side touches the circle of the picture's radius, and cuts off none of it.
        const Vec2 middle = (Vec2(corner.position) + Vec2(next.position)) / 2.0F;
        EXPECT_NEAR(glm::length(middle), 5, 1e-3);
    }
}

TEST_F(ParticlesTest, ATracerKeepsItsLeastWidthFromAfarEvenWhenSeenFromBehind) {
    const ParticleSystem& tracer = Make("burst: 1, startSize: 0.1, startSpeed: 900", "mode: stretched, minPixels: 4");
    tracer.node().SetPosition({0, 0, 2000});
    RunFrames(10);
    const std::vector<BatchVertex> quad = Drawn(tracer);
    ASSERT_EQ(quad.size(), 4U);
    for (std::size_t i = 0; i < 4; ++i) {
        // Neighbouring corners are compared on the screen, so all four sides must be 4 pixels
        // long. Flying straight away from the camera, the streak shows hardly any length of its
        // own, and the least width has to serve for both directions.
        const Vec2 side = kView.WorldToScreen(quad[i].position) - kView.WorldToScreen(quad[(i + 1) % 4].position);
        EXPECT_NEAR(glm::length(side), 4, 0.1);
    }
}

TEST_F(ParticlesTest, ARibbonReachesItsEmitterAndIsBrokenWhereEmissionPaused) {
    ParticleSystem& trail = Make("spacing: 20, startLifetime: 9", "mode: ribbon");
    trail.node().SetPosition({0, 0, 500});
    Fly(trail.node(), {300, 0, 0}, 15);
    trail.Stop();
    Fly(trail.node(), {300, 0, 0}, 40);
    trail.Play();
    Fly(trail.node(), {300, 0, 0}, 15);
    const std::vector<BatchVertex> quads = Drawn(trail);
    // At 5 units a frame the pause is 200 units long. No quad may be longer than the spacing of 20
    // and a little more, so none bridges it.
    for (std::size_t i = 0; i < quads.size(); i += 4) {
        EXPECT_LT(glm::distance(quads[i].position, quads[i + 1].position), 21);
    }
    // The newest particle can lie up to 20 units behind the emitter, so the last quad has to be
    // drawn on to the node itself, at x = 350.
    EXPECT_NEAR(quads.at(quads.size() - 2).position.x, trail.node().position().x, 0.01);
}

}  // namespace
}  // namespace engine
