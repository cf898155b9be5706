/*
 * Steps that wait at a checkpoint, show or hide a course, or place a node for what comes next. The
 * work is done in Process: the placers and the switcher finish without asking for a frame, while
 * the others yield to the next one. The placers read a tagged node's pose once, when they run, and
 * don't follow it afterwards.
 */
#include "tutorial/steps/check_points.h"

#include "tutorial/steps/tagged.h"

using engine::Node;
using engine::Routine;

Routine CheckPointTrigger::Process() {
    // Forgets an entry from before this run, so that only one during the wait ends the step.
    m_triggered = false;
    while (!m_triggered) {
        co_yield engine::NextFrame();
    }
}

Routine CheckPointSwitcher::Process() {
    node().SetActive(!node().activeSelf());
    co_return;
}

void CheckPointsController::Describe(engine::TypeBuilder<CheckPointsController>& type) {
    type.Field("target", &CheckPointsController::target).Field("checkPoints", &CheckPointsController::checkPoints);
}

Routine CheckPointsController::Process() {
    // Placed only while hidden, so a course in view doesn't jump. Pitch and roll of the target are
    // dropped to keep the course level.
    if (!checkPoints->activeSelf()) {
        checkPoints->SetPose(target->position(), engine::Euler({0, target->eulerAngles().y, 0}));
    }
    checkPoints->SetActive(!checkPoints->activeSelf());
    co_yield engine::NextFrame();
}

void CheckPointsController::Hide() {
    if (checkPoints) {
        checkPoints->SetActive(false);
    }
}

void CheckPointInforntPlacer::Describe(engine::TypeBuilder<CheckPointInforntPlacer>& type) {
    type.Field("playerTag", &CheckPointInforntPlacer::playerTag)
        .Field("distance", &CheckPointInforntPlacer::distance)
        .Field("angle", &CheckPointInforntPlacer::angle)
        .Field("minHeight", &CheckPointInforntPlacer::minHeight)
        .Field("maxHeight", &CheckPointInforntPlacer::maxHeight)
        .Method("PPp", &CheckPointInforntPlacer::PPp);
}

Routine CheckPointInforntPlacer::Process() {
    const Node& player = *Tagged(playerTag);
    // With the default angle of 30, the turn lies between -15 and 15 degrees.
    const engine::Quat aside = engine::AngleAxis(engine::Random::Range(-angle / 2, angle / 2), engine::kUp);
    const engine::Vec3 place = player.position() + aside * player.forward() * distance;
    // Only the height is clamped: a player flying level at 800 gets a node at 1500 by default.
    node().SetPosition({place.x, engine::Clamp(place.y, minHeight, maxHeight), place.z});
    co_return;
}

void TurtorialTargetSpawnPointPlacer::Describe(engine::TypeBuilder<TurtorialTargetSpawnPointPlacer>& type) {
    type.Field("up", &TurtorialTargetSpawnPointPlacer::up)
        .Field("right", &TurtorialTargetSpawnPointPlacer::right)
        .Method("PPp", &TurtorialTargetSpawnPointPlacer::PPp);
}

Routine TurtorialTargetSpawnPointPlacer::Process() {
    const Node& camera = *Tagged(cameraTag);
    node().SetPose(camera.position() + camera.up() * up + camera.right() * right, camera.rotation());
    co_return;
}
