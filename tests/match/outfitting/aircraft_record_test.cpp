/*
 * Checks how an aircraft record turns into text and back, how the collection of known aircraft is
 * kept, and what the outfitting announces. The text holds just a name, so reading it back needs an
 * AircraftItemsCollection loaded first to look the name up in. The fixture supplies one sound
 * collection, one with a repeated name, and an outfitting that holds kite at 0 and wasp at 1.
 */
#include "match/outfitting/outfitting.h"
#include "support/game_test.h"

namespace VorunGames::Outfitting {
namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::SizeIs;

class AircraftRecordTest : public GameTest {
protected:
    AircraftRecordTest() {
        AddContent("assets/kite.yaml", "type: AircraftResearch");
        AddContent("assets/wasp.yaml", "type: AircraftResearch");
        AddContent("assets/sound-types.yaml", "{type: AircraftItemsCollection, items: [kite, wasp]}");
        AddContent("assets/repeating-types.yaml", "{type: AircraftItemsCollection, items: [kite, kite, wasp]}");
        AddContent("assets/owned.yaml", "{type: Outfitting, collection: [{research: kite}, {research: wasp}]}");
    }
};

TEST_F(AircraftRecordTest, TravelsAsTheNameOfItsResearch) {
    Load<AircraftItemsCollection>("sound-types");
    EXPECT_EQ(Load<Outfitting>("owned")->at(1).ToString(), R"({"aircraft":"wasp"})");

    Aircraft record;
    // An unknown key and a missing name are no error; the record just ends up without research.
    record.Populate(R"({"x":1})");
    EXPECT_FALSE(record.research);
    // In turn an unlisted name, a value of the wrong type, text that is not JSON, and a good
    // record padded to 319 characters, which is refused for its length alone.
    const std::vector<std::string> wrong{R"({"aircraft":"moth"})", R"({"aircraft":[]})", "kite",
                                         R"({"aircraft":"kite"})" + std::string(300, ' ')};
    for (const std::string& text : wrong) {
        EXPECT_THROW(record.Populate(text), engine::Error) << text;
    }
    record.Populate(R"({"aircraft":"kite","x":1})");
    EXPECT_EQ(record.research, Load<AircraftResearch>("kite"));

    // A peer's text is checked without exceptions, and a wrong one leaves the record as it was.
    for (const std::string& text : wrong) {
        EXPECT_FALSE(record.TryPopulate(text)) << text;
    }
    // Balanced brackets, 41 deep in just 82 characters, so it is not length that rules this out.
    EXPECT_FALSE(record.TryPopulate("[" + std::string(40, '[') + std::string(41, ']')));
    EXPECT_FALSE(record.TryPopulate(R"(["aircraft"])"));
    EXPECT_EQ(record.research, Load<AircraftResearch>("kite"));
    EXPECT_TRUE(record.TryPopulate(R"({"aircraft":"wasp"})"));
    EXPECT_EQ(record.research, Load<AircraftResearch>("wasp"));
}

TEST_F(AircraftRecordTest, TheLastCollectionLoadedAnswersAndStopsAtARepeatedName) {
    const Ref<AircraftItemsCollection> first = Load<AircraftItemsCollection>("sound-types");
    Load<AircraftItemsCollection>("repeating-types");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    // Reading stops at the second kite, so wasp is lost too although its name is new.
    EXPECT_THAT(AircraftItemsCollection::Instance()->items, SizeIs(1));

    engine::Destroy(first);
    RunFrames();
    EXPECT_FALSE(AircraftItemsCollection::Instance());
}

TEST_F(AircraftRecordTest, TheOutfittingAnnouncesWhatIsChosenAndRemoved) {
    const Ref<Outfitting> owned = Load<Outfitting>("owned");
    const Probe<int> selections(owned->onSelection);
    const Probe<Ref<Aircraft>> removals(owned->onRemove);
    owned->View(1);
    owned->SelectViewable();
    EXPECT_THAT(selections.values(), ElementsAre(1));

    // Held before the removal, after which index 0 is the wasp.
    const Ref<Aircraft> first = owned->collection[0];
    EXPECT_ANY_THROW(owned->Remove(-1));
    owned->Remove(0);
    EXPECT_THAT(removals.values(), ElementsAre(first));
    EXPECT_EQ(owned->at(0).aircraft(), "wasp");
    EXPECT_EQ(owned->selectionId, 1);
}

}  // namespace
}  // namespace VorunGames::Outfitting
