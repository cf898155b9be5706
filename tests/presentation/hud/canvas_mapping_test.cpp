/*
 * Checks the mapping between world points, canvas units and screen pixels in both directions, and
 * the direction of flight shown between physics steps. The fixture fixes screen, canvas and camera
 * so that the expected values can be worked out by hand.
 */
#include "presentation/hud/canvas_mapping.h"

#include "engine/render/screen.h"
#include "presentation/hud/flight_path.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using namespace VorunGames::UI;

/// A view of 90 degrees on a screen twice as wide as high, with two pixels to a canvas unit.
class CanvasMappingTest : public GameTest {
protected:
    // Members are initialised before this body runs, so the camera already exists when the size is
    // set.
    CanvasMappingTest() { Screen::SetSize(800, 400); }

    const Rect m_canvas{{-200, -100}, {200, 100}};
    const Ref<Camera> m_camera = Place("[{components: [Camera: {fieldOfView: 90}]}]")->Find<Camera>();
};

TEST_F(CanvasMappingTest, MirrorsWhatIsBehindAndSlidesItOntoTheBorder) {
    struct Case {
        Vec3 point;
        bool clamp;
        Vec2 position;
        bool onScreen;
    };
    // With a half angle of 45 degrees a point lands at 100 * x / z and 100 * y / z, so (40, 5, 10)
    // gives (400, 50), and clamping halves that to (200, 25). Behind the camera the depth counts
    // as positive, and clamping pushes even a point that would fit out to the border: (50, 10)
    // becomes (200, 40). A point straight behind has no direction and goes to the bottom.
    for (const Case& each : std::initializer_list<Case>{
             {{5, -2, 10}, true, {50, -20}, true},
             {{40, 5, 10}, false, {400, 50}, false},
             {{40, 5, 10}, true, {200, 25}, false},
             {{10, -40, 10}, true, {25, -100}, false},
             {{5, 1, -10}, false, {50, 10}, false},
             {{5, 1, -10}, true, {200, 40}, false},
             {{0, 0, -10}, true, {0, -100}, false},
             {{-5, 0, 0}, true, {-200, 0}, false},
         }) {
        SCOPED_TRACE(testing::Message() << each.point.x << ", " << each.point.y << ", " << each.point.z);
        const CanvasPoint found = WorldToCanvas(*m_camera, m_canvas, each.point, each.clamp);
        EXPECT_LT(glm::distance(found.position, each.position), 0.01F);
        EXPECT_EQ(found.onScreen, each.onScreen);
    }
}

TEST_F(CanvasMappingTest, LeadsBackFromTheCanvasAndFromPixels) {
    EXPECT_LT(Angle(DirectionThrough(*m_camera, m_canvas, {50, -20}), {5, -2, 10}), 0.05F);
    // The finger moves by (24, 32) pixels, 40 in length or 20 canvas units, which is 0.05 of the
    // canvas width of 400.
    EXPECT_FLOAT_EQ(TapDisplacement(m_canvas, {10, 10}, {34, 42}), 0.05F);
    EXPECT_EQ(Dragged(m_canvas, {190, 0}, {40, 40}, false), Vec2(210, 20));
    EXPECT_EQ(Dragged(m_canvas, {190, 0}, {40, 40}, true), Vec2(200, 20));
}

TEST_F(CanvasMappingTest, TheFlightPathTurnsBetweenStepsAsTheBodyIsShown) {
    Rigidbody& body = *Place("[{active: false, components: [Rigidbody]}]")->Find<Rigidbody>();
    FlightPath path;
    EXPECT_EQ(path.Direction(body), Vec3());

    body.velocity = {0, 0, 10};
    path.Record(body);
    body.velocity = {10, 0, 10};
    game().RunFrame(Clock::kStep / 2);
    // Half a step on, the change from 0 to 10 sideways shows whole without interpolation, half
    // done with it, and carried half a step further by extrapolation.
    for (const auto& [mode, sideways] :
         {std::pair{Interpolation::none, 10}, {Interpolation::interpolate, 5}, {Interpolation::extrapolate, 15}}) {
        body.interpolation = mode;
        EXPECT_LT(glm::distance(path.Direction(body), Normalized({sideways, 0, 10})), 1e-3F) << sideways;
    }
}

}  // namespace
