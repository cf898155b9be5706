/*
 * Has the engine check all its content and expects no warnings.
 */
#include "support/game_test.h"

using AllContent = GameTest;

TEST_F(AllContent, Loads) {
    engine::Service<engine::Content>().CheckAll();
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}
