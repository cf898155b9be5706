/*
 * Checks how noise from two emitters is summed and how it shakes a rigid body. A reader component
 * samples the sum during the late frame, because it is already back at zero when the test regains
 * control between frames.
 */
#include "engine/physics/rigidbody.h"
#include "presentation/noise/noise_aggregator.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using VorunGames::Noise::NoiseAggregator;

class LevelReader final : public Component {
public:
    float level = -1;

    void OnLateFrame() override { level = Find<NoiseAggregator>()->Current(); }
};

using NoiseTest = GameTest;

TEST_F(NoiseTest, EmittersAddUpForOneFrameAndBuffetTheBodyUntilTheLevelIsGone) {
    const Ref<Node> bench = Place(R"(
- components:
    - PoolAgent
    - TestBench
    - Rigidbody: {drag: 10, angularDrag: 10, useGravity: false}
    - NoiseAggregator
    - FlyingNoiseEmitter: {speedPower: [[0, 0.3]]}
    - ShiftingNoiseEmitter: {speedPower: [[0, 0.5]]}
    - RigidbodyNoiseListener)");
    const Ref<LevelReader> reader = bench->Add<LevelReader>();
    const Rigidbody& body = *bench->Find<Rigidbody>();
    RunSeconds(0.7);
    // The emitters give 0.3 and 0.5. A sum carried over from earlier frames would come out far
    // above 0.8.
    EXPECT_FLOAT_EQ(reader->level, 0.8F);
    EXPECT_EQ(bench->Find<NoiseAggregator>()->Current(), 0);
    for (const Vec3& motion : {body.velocity, body.angularVelocity}) {
        EXPECT_THAT(glm::length(motion), testing::AllOf(testing::Gt(0.02), testing::Lt(0.8)));
    }

    bench->Find<NoiseAggregator>()->SetEnabled(false);
    RunSeconds(1.5);
    EXPECT_EQ(reader->level, 0);
    // With no noise left to push it, drag has 1.5 seconds to bring the body to rest.
    EXPECT_LT(glm::length(body.velocity) + glm::length(body.angularVelocity), 1e-3);
}

}  // namespace
