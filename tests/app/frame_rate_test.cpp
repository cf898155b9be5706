#include "app/game.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "support/game_test.h"

namespace {

using engine::Service;
using engine::Vec2;
using engine::Vec3;

struct Flight {
    Vec3 position;
    Vec3 velocity;

    float heading() const { return glm::degrees(std::atan2(velocity.x, velocity.z)); }
};

/// Twenty seconds of a free flight with a turn to the right by pointer, at that many frames a second. A stalled
/// flight has one frame of two seconds amid the turn, which counts as a third of one; the others fly that third
/// in frames of their own.
class FrameRateTest : public GameTest {
protected:
    Flight Fly(double framesPerSecond, bool stalled = false) {
        Restart(app::GameOptions());
        engine::Screen::SetSize(1280, 720);
        game().Start({"main", "Free Flight Game Mode"});
        const auto runFor = [&](double seconds) {
            for (long frame = std::lround(seconds * framesPerSecond); frame > 0; --frame) {
                game().RunFrame(1 / framesPerSecond);
            }
        };
        const Vec2 from = Vec2(0.4F, 0.5F) * engine::Screen::size();
        const Vec2 to = Vec2(0.6F, 0.5F) * engine::Screen::size();
        runFor(5);
        Service<engine::Input>().Press(0, from);
        runFor(0.1);
        Service<engine::Input>().Move(0, to);
        runFor(1);
        if (stalled) {
            game().RunFrame(2);
        } else {
            runFor(engine::Clock::kLongestFrame);
        }
        runFor(1);
        Service<engine::Input>().Release(0, to);
        runFor(12.9);
        const auto player = engine::Node::FindByTag("Player");
        return {player->position(), player->Find<engine::Rigidbody>()->velocity};
    }
};

// The jet steers for where the reticle points, and that is read late in each frame, after the frame's physics steps:
// those of the frame in which the finger moves still steer for the old point. At 30 that frame holds one step more
// than at 60, so the whole turn runs one step behind, and the point held when the finger lifts is some 0.8 degrees
// short of a turn of a hundred degrees at 60.
TEST_F(FrameRateTest, AFlightGoesTheSameAtThirtyAndSixtyFramesASecondAndAcrossAStall) {
    const Flight sixty = Fly(60);
    EXPECT_GT(sixty.heading(), 90) << "it has turned right";
    for (const Flight& other : {Fly(30), Fly(60, true)}) {
        EXPECT_NEAR(other.heading(), sixty.heading(), 1.5);
        EXPECT_LT(glm::distance(other.position, sixty.position), 100);
        EXPECT_NEAR(glm::length(other.velocity), glm::length(sixty.velocity), 1);
    }
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
