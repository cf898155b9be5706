/*
 * Runs bodies, contacts, triggers and casts in a real world and compares them with results that
 * can be worked out by hand, or with the height map at random places. Nodes come from scene text;
 * a witness component on a node runs the test's code at every physics step and collects what
 * physics reports to it. Steps and frames are separate: a step is 0.02 seconds, while frames may
 * be shorter or longer.
 */
#include "engine/physics/physics.h"

#include "engine/scene/world.h"
#include "support/game_test.h"

namespace engine {
namespace {

constexpr const char* kGround =
    "{name: Ground, layer: Ground, components: [HeightFieldCollider: {heightMap: vietnam-height-map}]}";

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// Runs a test's code in the physics hook, and keeps what physics reports.
class Witness final : public Component {
public:
    // The default does nothing but must be there, because calling an empty std::function throws.
    std::function<void()> eachStep = [] {};
    std::vector<Vec3> impulses;
    std::vector<ContactPoint> contacts;
    std::vector<std::string> entered;

    void OnPhysicsStep() override { eachStep(); }
    void OnTriggerEntered(Collider& other) override { entered.push_back(other.name()); }
    // Each collision adds one impulse but any number of contacts, so the two lists do not match
    // index by index.
    void OnCollided(const Collision& collision) override {
        impulses.push_back(collision.impulse);
        contacts.insert(contacts.end(), collision.contacts.begin(), collision.contacts.end());
    }
};

class PhysicsTest : public GameTest {
protected:
    static Physics& physics() { return Service<Physics>(); }
    static Witness& Watch(std::string_view name) { return *NodeNamed(name).Add<Witness>(); }
    static CastHit Ray(const Vec3& from, const Vec3& direction, float distance = 1e4) {
        return physics().CastRay(from, direction, distance, LayerMask::All());
    }

    Rigidbody& PlaceJet(const std::string& shape = "SphereCollider: {radius: 1.5}") {
        return *Place(fmt::format("[{{name: Jet, layer: Aircraft, components: [Rigidbody: {{mass: 10, useGravity: "
                                  "false, interpolation: interpolate}}, {}]}}]",
                                  shape))
                    ->Find<Rigidbody>();
    }

    const HeightMap& PlaceGround() {
        Place(fmt::format("[{}]", kGround));
        return *Load<HeightMap>("vietnam-height-map");
    }

    // A random spot of the map at the given height over its ground; a negative height lies under
    // it. The map's second coordinate is the world's z.
    static Vec3 Above(const HeightMap& map, float height) {
        const Vec2 at(Random::Range(-4e4F, 4e4F), Random::Range(-4e4F, 4e4F));
        return {at.x, map.HeightAt(at.x, at.y) + height, at.y};
    }

    static Vec3 Downward(float leastDegrees) {
        return Euler({Random::Range(leastDegrees, 90.0F), Random::Range(0.0F, 360.0F), 0}) * kForward;
    }
};

TEST_F(PhysicsTest, ThrustThatBalancesDragSettlesAtTheSpeedAndTurnRateAskedFor) {
    Rigidbody& jet = PlaceJet();
    jet.drag = 1;
    jet.angularDrag = 25;
    Watch("Jet").eachStep = [&] {
        // In each step the push is added and drag then takes its share of the sum. To hold 300 at
        // a drag of 1 it must therefore be 300 / 0.98, about 306.1: one step adds 6.12, and 306.12
        // times 0.98 is 300 again. The turn works likewise: 1.5 * 25 / 0.5 is 75, which adds 1.5,
        // and half of 3 is left.
        jet.AddAcceleration(jet.rotation() * kForward * 300.0F * jet.drag / (1 - Clock::kStep * jet.drag));
        jet.AddAngularAcceleration(jet.rotation() * kForward * 1.5F * jet.angularDrag /
                                   (1 - Clock::kStep * jet.angularDrag));
    };
    RunSeconds(15);
    EXPECT_THAT(jet.velocity, IsNear(kForward * 300.0F, 0.1F));
    EXPECT_THAT(jet.angularVelocity, IsNear(kForward * 1.5F, 0.001F));
}

TEST_F(PhysicsTest, AnInactiveBodyTakesOrdersAndAKinematicOneRidesItsParent) {
    Rigidbody& jet = PlaceJet();
    const Ref<Node> missile = Place("[{name: Missile, active: false, components: [Rigidbody: {kinematic: true}]}]");
    Rigidbody& body = *missile->Find<Rigidbody>();
    missile->SetParent(jet.node());
    body.SetPosition({2, 0, 0});
    missile->SetActive(true);
    jet.AddAcceleration({0, 0, 5000});
    body.AddAcceleration({5000, 0, 0});
    RunSeconds(1);
    EXPECT_THAT(missile->localPosition(), IsNear(Vec3(2, 0, 0), 1e-4F));

    missile->SetParent(nullptr);
    body.SetKinematic(false);
    RunSeconds(1);
    // This is a fall from rest, so neither the push given while it was kinematic nor the jet's
    // speed is carried over. The tolerance allows for one step of gravity, 9.81 * 0.02 or about
    // 0.2.
    EXPECT_THAT(body.velocity, IsNear(kGravity, 0.21F));

    // Divided by the step, the acceleration amounts to a change of speed of 1 in a single step. It
    // acts 3 units ahead of the centre, which is what makes the jet turn.
    jet.AddAccelerationAt(kUp / Clock::kStep, jet.node().PointToWorld({0, 0, 3}));
    RunFrames(2);
    EXPECT_LT(jet.angularVelocity.x, -1) << "a push up on the nose raises it";
}

TEST_F(PhysicsTest, InterpolationIsSteadyWhileStepsSeeTheTruePose) {
    for (const Interpolation mode : {Interpolation::interpolate, Interpolation::extrapolate}) {
        for (const double frame : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
            Rigidbody& jet = PlaceJet();
            jet.interpolation = mode;
            jet.velocity = {0, 0, 300};
            jet.node().Add<Witness>()->eachStep = [&jet, steps = 0.0F]() mutable {
                // At 300 a step of 0.02 seconds covers 6 units, and the count starts at 0 for the
                // first step. Inside a step the node must show this true pose, even though frames
                // draw it somewhere between or beyond steps.
                EXPECT_NEAR(jet.node().position().z, 6 * steps++, 0.01);
            };
            RunFrames(3);
            for (int i = 0; i < 50; ++i) {
                const float before = jet.node().position().z;
                jet.node().SetRotation(Euler({0, 0, i}));  // Turning it by hand costs no way.
                World::Current().RunFrame(frame);
                EXPECT_NEAR(jet.node().position().z - before, 300 * frame, 0.002);
            }
            // The next jet starts at the same place, so this one has to be out of the way.
            jet.node().SetActive(false);
        }
    }
}

TEST_F(PhysicsTest, MovingTheNodeIsATeleportWithoutASmear) {
    Rigidbody& jet = PlaceJet();
    jet.velocity = {0, 0, 300};
    RunFrames(10);
    jet.node().SetPosition({5000, 0, 0});
    EXPECT_EQ(jet.position(), Vec3(5000, 0, 0));
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        EXPECT_EQ(jet.node().position().x, 5000);
    }
    // The speed survives the teleport: four frames at 5 units each make 20, less what
    // interpolation lags behind.
    EXPECT_GT(jet.node().position().z, 10);
}

TEST_F(PhysicsTest, NoDivePassesThroughTheGroundAndEachReportsItsWholeImpulse) {
    const HeightMap& map = PlaceGround();
    for (const char* shape : {"SphereCollider: {radius: 1.5}", "BoxCollider: {size: [8, 3, 14]}"}) {
        Rigidbody& jet = PlaceJet(shape);
        Witness& witness = *jet.node().Add<Witness>();
        for (int dive = 0; dive < 200; ++dive) {
            jet.node().SetActive(false);
            jet.node().SetPosition(Above(map, Random::Range(20.0F, 40.0F)));
            const Vec3 velocity = Downward(45) * 390.0F;
            jet.velocity = velocity;
            jet.angularVelocity = {};
            jet.node().SetActive(true);
            witness.impulses.clear();
            ASSERT_TRUE(RunUntil([&] { return !witness.impulses.empty(); }, 3)) << shape << dive;
            // The jet has no gravity, so the ground alone changes its velocity, and that change
            // times the mass must be the impulse reported. The tolerance of 40 is a speed of 4 at
            // a mass of 10.
            EXPECT_THAT(witness.impulses[0], IsNear((jet.velocity - velocity) * jet.mass, 40.0F)) << shape << dive;
            EXPECT_GT(glm::length(witness.impulses[0]), 10 * jet.mass) << shape << dive;
            RunFrames(20);
            const Vec3 end = jet.position();
            ASSERT_GT(end.y, map.HeightAt(end.x, end.z)) << shape << dive;
        }
        jet.node().SetActive(false);
    }
}

TEST_F(PhysicsTest, ABodyPutUnderTheGroundComesUpAndOnlyPartnerLayersCollide) {
    const HeightMap& map = PlaceGround();
    Rigidbody& jet = PlaceJet();
    const Ref<Node> missile = Place("[{layer: Missile, components: [Rigidbody, SphereCollider]}]");
    const Vec3 buried = Above(map, -50);
    jet.SetPosition(buried);
    missile->SetPosition(buried);
    RunFrames(5);
    // The jet has to rise by the 50 units it was buried. The missile's layer does not meet the
    // ground, so it simply goes on falling.
    EXPECT_GT(jet.position().y, buried.y + 50);
    EXPECT_LT(missile->position().y, buried.y);
}

TEST_F(PhysicsTest, BothSidesHearOfAContactOnce) {
    Place(R"(
- {name: Floor, position: [0, -1, 0], components: [BoxCollider: {size: [50, 2, 50]}]}
- {name: Ball, position: [0, 6, 0], components: [Rigidbody: {mass: 2}, SphereCollider: {radius: 1}]})");
    const Witness& floor = Watch("Floor");
    const Witness& ball = Watch("Ball");
    RunSeconds(3);
    ASSERT_EQ(ball.impulses.size(), 1);
    // The ball falls 5 units until its centre is 1 above the floor, which gives a speed of about
    // 9.9 and, with a mass of 2, an impulse of about 20.
    EXPECT_THAT(ball.impulses[0], IsNear(Vec3(0, 20, 0), 1.0F));
    EXPECT_THAT(ball.contacts.at(0).normal, IsNear(kUp, 0.01F));
    EXPECT_THAT(ball.contacts.at(0).point, IsNear(Vec3(), 0.25F));
    EXPECT_THAT(floor.impulses, testing::ElementsAre(-ball.impulses[0]));
    EXPECT_NEAR(NodeNamed("Ball").position().y, 1, 0.05);
}

TEST_F(PhysicsTest, TriggersReportEachEntryToBothSidesAndStopNothing) {
    // The gate spans z 94 to 106. Beside starts at x = 4, so the hit box, with a radius of 2,
    // misses it, but the jet's own zone, with a radius of 9, does reach it. Only the hit box and
    // the gate may hear of each other, as two triggers do not report. The jet passes twice, which
    // makes two entries.
    Place(R"(
- {name: Gate, layer: Checkpoint, position: [0, 0, 100], components: [BoxCollider: {size: [40, 40, 12], isTrigger: true}]}
- {name: Beside, layer: Checkpoint, position: [24, 0, 100], components: [BoxCollider: {size: [40, 90, 12], isTrigger: true}]}
- name: Jet
  components: [Rigidbody: {useGravity: false, velocity: [0, 0, 300]}]
  children:
    - {name: Hit Box, layer: Aircraft, components: [SphereCollider: {radius: 2}]}
    - {name: Own Zone, layer: Checkpoint, components: [SphereCollider: {radius: 9, isTrigger: true}]})");
    const Witness& gate = Watch("Gate");
    const Witness& hitBox = Watch("Hit Box");
    RunSeconds(1);
    NodeNamed("Jet").SetPosition({});
    RunSeconds(1);
    EXPECT_THAT(gate.entered, testing::ElementsAre("Hit Box", "Hit Box"));
    EXPECT_THAT(hitBox.entered, testing::ElementsAre("Gate", "Gate"));
    EXPECT_EQ(Get<Rigidbody>("Jet").velocity.z, 300);
}

TEST_F(PhysicsTest, CastsFindTheNearestSolidThatTheyDoNotStartInside) {
    Place(R"(
- {name: Around, components: [BoxCollider: {size: [4, 4, 4]}, SphereCollider: {radius: 3}]}
- {name: Zone, position: [0, 0, 50], components: [SphereCollider: {radius: 5, isTrigger: true}]}
- {name: Box, position: [0, 0, 5000], rotation: [0, 90, 0], scale: [2, 1, 1], components: [BoxCollider: {size: [10, 2, 2]}]}
- {name: Ball, layer: Missile, position: [0, 0, 100], components: [SphereCollider: {radius: 2}]}
- {name: Wedge, position: [100, 0, 0], components: [BoxCollider: {size: [6, 6, 6]}]})");
    // The origin lies inside both shapes of Around, which are passed over, and so is the trigger
    // at 50. The direction's length of 7 does not matter: the ball's near side is at 98.
    EXPECT_THAT(Ray({}, {0, 0, 7}).point, IsNear(Vec3(0, 0, 98), 0.01F));
    EXPECT_NEAR(Ray({}, kRight).distance, 97, 0.3);
    EXPECT_FALSE(Ray({}, kForward, 97));
    EXPECT_FALSE(Ray({}, {}));

    // This mask leaves out the ball's layer but takes the box, whose length of 10, doubled by its
    // scale and turned along z, puts its near side at 4990.
    const CastHit box = physics().CastRay({}, kForward, 1e4, LayerMask::Of({}));
    ASSERT_TRUE(box);
    EXPECT_THAT(box.point, IsNear(Vec3(0, 0, 4990), 0.02F));
    EXPECT_THAT(box.normal, IsNear(-kForward, 0.01F));

    Get<Collider>("Ball").SetEnabled(false);
    EXPECT_FALSE(Ray({0, 1.5, 0}, kForward));
    // At a height of 1.5 the ray clears the box, whose top is at 1, but a sphere of radius 1
    // catches its edge. It stops about 0.87 short of 4990, the root of 1 - 0.25.
    EXPECT_NEAR(physics().CastSphere({0, 1.5, 0}, 1, kForward, 1e4, LayerMask::All()).distance, 4989.15, 0.1);

    const std::array<RayCommand, 3> commands{{{{}, kRight, 200}, {{}, kUp, 200}, {{}, kRight, 200, {}}}};
    // Filled with an old hit, so the two misses show that results are overwritten. The third ray
    // would strike the wedge but has an empty mask.
    std::array<CastHit, 3> results{box, box, box};
    physics().CastRays(commands, results);
    EXPECT_EQ(results[0].collider->name(), "Wedge");
    EXPECT_FALSE(results[1] || results[2]);
}

TEST_F(PhysicsTest, CastsStrikeTheGroundWhereItFirstRisesToThem) {
    const HeightMap& map = PlaceGround();
    for (int i = 0; i < 300; ++i) {
        const engine::Ray ray{Above(map, Random::Range(10.0F, 900.0F)), i == 0 ? -kUp : Downward(4)};
        const CastHit hit = Ray(ray.origin, ray.direction, 1e6);
        ASSERT_TRUE(hit) << i;
        EXPECT_NEAR(hit.point.y, map.HeightAt(hit.point.x, hit.point.z), 0.1) << i;
        // Points along the way up to 98 percent of the distance must lie above the ground, or the
        // cast has missed an earlier slope.
        for (int share = 0; share < 50; ++share) {
            const Vec3 before = ray.At(hit.distance * static_cast<float>(share) / 50);
            ASSERT_GT(before.y, map.HeightAt(before.x, before.z)) << i;
        }
        const CastHit sphere = physics().CastSphere(ray.origin, 2, ray.direction, 1e6, LayerMask::All());
        EXPECT_LT(sphere.distance, hit.distance - 1.8F) << i;
        EXPECT_NEAR(sphere.point.y, map.HeightAt(sphere.point.x, sphere.point.z), 0.3) << i;
    }
    // A level ray just above the highest point has to end without a hit even at infinite length,
    // while one that starts under the ground strikes within a single unit.
    EXPECT_FALSE(Ray({0, map.maxHeight() + 0.5F, 0}, kRight, INFINITY));
    EXPECT_TRUE(Ray(Above(map, -5), kRight, 1));
}

}  // namespace
}  // namespace engine
