/*
 * Checks how a crew card dresses itself for the captain, a sailor and a missing sailor, and how
 * its button moves a sailor on and off the ship. CrewList stands in for the popup that owns the
 * card: it supplies the sailor for an index and is told when the crew has changed. PreparePort
 * must run first, since the cards point straight into the story's records.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/items/Item_Card.h"
#include "VoyageFixture.h"

namespace tidebook::testing {
namespace {

// A sailing popup stand-in: hands out the story's crew and counts the redraws it is asked for.
class CrewList : public Component, public CrewCardOwner {
 public:
  explicit CrewList(d_Story& story) : story_(story) {}
  d_Sailor* CrewCard_Sailor(const std::string& tag, int idx) override {
    // Another tag gives null, while an index outside the crew makes at() throw.
    return tag == Item_Card::kSailPopup ? &story_.list_crew.at(static_cast<std::size_t>(idx)) : nullptr;
  }
  void CrewCard_Changed() override { ++changed; }
  int changed = 0;

 private:
  d_Story& story_;
};

using ItemCard = VoyageFixture;

TEST_F(ItemCard, ShowsTheCaptainsLookAndTheSailorsStateAndConditions) {
  PreparePort();
  Item_Card& card = Item_Card::Build(Layer().CreateChild("Card"));
  card.Initialize(false, &story().data_captain);
  EXPECT_EQ(card.image_background->color, palette::Brass);
  EXPECT_EQ(card.text_level->text(), std::to_string(story().data_captain.lv));
  EXPECT_TRUE(card.image_morale->gameObject().activeSelf());
  EXPECT_FALSE(card.button->gameObject().activeSelf());
  EXPECT_FALSE(card.image_state->gameObject().activeSelf()) << "the captain is never marked as on board";

  d_Sailor& sailor = story().list_crew[0];
  // The same card is filled again, so whatever the captain's look switched off has to be switched
  // back on.
  card.Initialize(true, &sailor);
  EXPECT_EQ(card.image_background->color, palette::Panel);
  EXPECT_TRUE(card.button->gameObject().activeSelf());
  ASSERT_TRUE(card.image_state->gameObject().activeSelf()) << "aboard while in port";
  EXPECT_EQ(card.image_state->picture().icon, ResourceHelper::Load_SailorStateTexture("OnBoard").icon);

  sailor.state = eSailorState::Missing;
  card.Initialize(true, &sailor);
  EXPECT_EQ(card.image_state->picture().icon, ResourceHelper::Load_SailorStateTexture("Missing").icon);
  card.Initialize_Simple(&sailor);
  EXPECT_FALSE(card.image_state->gameObject().activeSelf());
  // The level may be hidden through a parent, which activeSelf would not tell.
  EXPECT_FALSE(card.text_level->gameObject().activeInHierarchy());
}

TEST_F(ItemCard, ACardOfTheSailingPopupMovesItsSailorOnAndOffTheShip) {
  PreparePort();
  story().RemoveOnBoardSailor(1);
  CrewList& owner = Layer().AddComponent<CrewList>(story());
  Item_Card& waiting = Item_Card::Build(Layer().CreateChild("Waiting"));
  // Tag and owner come before the index, because the owner needs the tag to find sailor 1.
  waiting.tag = Item_Card::kSailPopup;
  waiting.ScrollCellParent(&owner);
  waiting.ScrollCellIndex(1);
  ASSERT_EQ(waiting.data, &story().list_crew[1]);
  EXPECT_FALSE(waiting.image_state->gameObject().activeSelf()) << "the sailing popup marks no one as aboard";
  waiting.button->Click();
  EXPECT_TRUE(story().list_crew[1].is_on_board);
  EXPECT_EQ(owner.changed, 1);

  Item_Card& aboard = Item_Card::Build(Layer().CreateChild("Aboard"));
  // Here sailor and owner are passed directly, without tag or index. The owner is the same one, so
  // its count goes on from 1 to 2.
  aboard.Initialize_Sail(&story().list_crew[1], true, owner);
  aboard.button->Click();
  EXPECT_FALSE(story().list_crew[1].is_on_board);
  EXPECT_EQ(owner.changed, 2);
}

}  // namespace
}  // namespace tidebook::testing
