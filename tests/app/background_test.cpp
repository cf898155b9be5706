#include "engine/content/scene_loader.h"
#include "engine/scene/application.h"
#include "support/game_test.h"

namespace {

using engine::Service;

class BackgroundTest : public GameTest {};

/// Behind another window the game stands still, but an online match cannot stop for one player.
TEST_F(BackgroundTest, PausesOutsideOnlineMatches) {
    game().Start();
    const auto inHangar = [] {
        return Service<engine::SceneLoader>().loadedScenes() == std::vector<std::string>{"hangar"};
    };
    ASSERT_TRUE(RunUntil(inHangar, 10));
    RunFrames(2);
    EXPECT_FALSE(Service<engine::Application>().runInBackground);

    game().Start({"main", "Deathmatch Game Mode", "gameplay-mig21"});
    RunSeconds(1);
    EXPECT_TRUE(Service<engine::Application>().runInBackground);

    game().Start({"hangar"});
    RunSeconds(1);
    EXPECT_FALSE(Service<engine::Application>().runInBackground);
}

}  // namespace
