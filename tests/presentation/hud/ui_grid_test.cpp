/*
 * Drives a four-row grid through the engine and reads back what a player would see. The fixture
 * builds the grid from a row template, and RowsAt turns its state into strings that the tests
 * compare. The second test takes parts of the grid away and expects errors that name the place.
 */
#include "presentation/hud/ui_grid.h"

#include <gmock/gmock.h>

#include "engine/ui/ui.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using VorunGames::UI::Grid::UIGrid;

class GridTest : public GameTest {
protected:
    GridTest() {
        AddContent("templates/row.yaml",
                   "components: [Text, UIGridTextElement, Group, UIGridGameObjectSwitcherElement: {mode: positive, "
                   "invert: true}]");
        Place(R"(
- name: Grid
  components: [UIGrid: {gridStep: 5, spacing: 10, graphicsContainer: Rungs, textsContainer: Rows}]
  children:
    - name: Rungs
    - name: Rows
      children: [{name: A, template: row}, {name: B, template: row}, {name: C, template: row}, {name: D, template: row}]
)");
    }

    /// From the bottom up, each row as "label@height", in brackets where it is faded out.
    std::vector<std::string> RowsAt(float value) {
        Get<UIGrid>("Grid").SetValue(value);
        RunFrames();
        // The map sorts by height. Two rows at one height would leave a single entry, and the
        // comparison with four would fail.
        std::map<long, std::string> rows;
        for (const Ref<Node>& row : NodeNamed("Rows").ChildSnapshot()) {
            const long height = std::lround(row->localPosition().y);
            const std::string text = row->Find<Text>()->text() + "@" + std::to_string(height);
            rows[height] = row->Find<Group>()->alpha == 0 ? "(" + text + ")" : text;
        }
        std::vector<std::string> sorted;
        for (const auto& [height, text] : rows) {
            sorted.push_back(text);
        }
        return sorted;
    }
};

TEST_F(GridTest, RowsMoveDownAndComeBackRenumbered) {
    EXPECT_THAT(RowsAt(0), ElementsAre("-10@-15", "-5@-5", "0@5", "(5@15)"));
    // One step of 5 spans 10 in height, so a value of 4 lowers each row by 8: the 0 goes from 5 to
    // -3. The lowest row would land at -23 and returns 40 higher, at 17, as 10.
    EXPECT_THAT(RowsAt(4), ElementsAre("-5@-13", "0@-3", "(5@7)", "(10@17)"));
    EXPECT_THAT(RowsAt(-40), ElementsAre("-50@-15", "-45@-5", "-40@5", "-35@15"));
}

TEST_F(GridTest, NamesAHandlerOrARowThatIsGone) {
    RunFrames();
    Destroy(NodeNamed("C").components().back().get());
    RunFrames(2);
    // C is the third row, hence index 2.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("(grid element index 2, handler element index + 1).")));

    Destroy(NodeNamed("B"));
    RunFrames(2);
    EXPECT_THAT(TakeErrors().back(), HasSubstr("m_elements array elements is null (null element index 1)."));
}

}  // namespace
