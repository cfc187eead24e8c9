/*
 * Checks what the player sees when a day or a voyage ends: the sailor cards, their experience bars
 * and the count of food left. Every test calls StartVoyage first, since the cards read the sailors
 * of the running voyage. One test builds a single card straight on the popup layer and watches it
 * frame by frame; the other two open the real popup, call its Initialize and compare its cards
 * with the voyage's crew list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VoyageFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "frame/InGameManager.h"
#include "tables/l_Sailor.h"
#include "ui/frame/CountingLabel.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Card.h"
#include "ui/items/Item_EventSailor.h"
#include "ui/popups/Popup_FinishDay.h"
#include "ui/popups/Popup_FinishSail.h"

namespace tidebook::testing {
namespace {

class VoyageEndCards : public VoyageFixture {
 protected:
  // The experience the level after `level` needs, for the sailor's class.
  static int NeedAfter(const d_Sailor& sailor, int level) {
    // The experience needed to leave a level stands on the row of the following level, so leaving
    // level 1 reads the class's row for level 2. Without such a row the result is 0, and the sums
    // below would then ask for no experience for that level.
    const e_ClassType type = sailor.Type();
    const l_Sailor* row =
        l_Sailor::First([&](const l_Sailor& r) { return r.ClassID() == type && r.Lv() == level + 1; });
    return row ? row->NeedExp() : 0;
  }
};

TEST_F(VoyageEndCards, ALevelBarFillsToTheEndOncePerLevelGainedAndStopsAtTheNewFraction) {
  StartVoyage();
  d_Sailor& sailor = *voyage().list_sailor[1];
  ASSERT_EQ(sailor.lv, 1);
  // Starting part-way makes the first stretch differ from a full bar. With needs of 100, 200 and
  // 400, this adds 50; the next gain is 100 - 50 + 200 + 100 = 350, which ends on level 3 with 100
  // of 400, a bar at 0.25.
  sailor.AddExp(NeedAfter(sailor, 1) / 2);
  const float before = sailor.GetExpProgress();
  ASSERT_GT(before, 0.0f);
  // Up two levels and a quarter of the way through the third.
  sailor.AddExp(NeedAfter(sailor, 1) - sailor.exp + NeedAfter(sailor, 2) + NeedAfter(sailor, 3) / 4);
  ASSERT_EQ(sailor.earn_lv, 2);
  ASSERT_FLOAT_EQ(sailor.pre_progress, before);

  Item_EventSailor& card = Item_EventSailor::Build(ViewBuilder::Node(Layer(), "Card", 200, 200, 0, 0));
  card.Initialize_Finish(sailor, 1.0f);
  EXPECT_FLOAT_EQ(card.slider_exp->value(), before) << "the bar starts where the voyage found the sailor";
  EXPECT_EQ(card.item_card->text_level->text(), "1");
  int wraps = 0;
  float last = card.slider_exp->value();
  std::vector<std::string> levels{"1"};
  // The condition doubles as the sampler. A reading below the one before counts as a wrap, and a
  // level text is stored when it changes, so a jump from 1 to 3 would leave "2" out of the list
  // and fail.
  ASSERT_TRUE(RunUntil(
      [&] {
        const float now = card.slider_exp->value();
        if (now < last) ++wraps;
        EXPECT_LE(now, 1.0f);
        last = now;
        if (levels.back() != card.item_card->text_level->text()) levels.push_back(card.item_card->text_level->text());
        return card.is_finish_done;
      },
      120));
  EXPECT_EQ(wraps, 2) << "the bar fills to the end twice";
  EXPECT_FLOAT_EQ(card.slider_exp->value(), sailor.GetExpProgress());
  EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3"})) << "the level rises one at a time";
  EXPECT_EQ(card.text_exp->text(), std::to_string(sailor.exp) + "/" + std::to_string(sailor.GetNeedExp()));
}

TEST_F(VoyageEndCards, TheDaysEndShowsOneRationCardPerCrewMemberAndCountsTheFoodLeft) {
  StartVoyage();
  auto* popup = ui().Show_Popup<Popup_FinishDay>(eUI_Popup::Popup_FinishDay);
  ASSERT_NE(popup, nullptr);
  popup->Initialize();
  const std::size_t crew = voyage().list_sailor.size();
  for (std::size_t i = 0; i < popup->item_card.size(); ++i) {
    EXPECT_EQ(popup->item_card[i]->gameObject().activeSelf(), i < crew) << "card " << i;
  }
  const std::int32_t food = story().data_wallet.food;
  EXPECT_EQ(popup->text_remain_food->value(), food);
  Item_EventSailor& first = *popup->item_card[0];
  first.btn_food_up->Click();
  const std::int32_t eaten = voyage().Get_TotalFoodConsumeCount();
  ASSERT_GT(eaten, 0) << "the arrow raised the ration";
  EXPECT_EQ(popup->text_remain_food->value(), food - eaten) << "the popup redraws after a ration changes";
  // value() holds the target while the Label holds the digits on screen. With 30 food and 1 eaten,
  // value() is 29 at once, but the text still reads 30 because no frame has run since the click.
  const std::string counted = popup->text_remain_food->gameObject().GetComponent<Label>()->text();
  EXPECT_EQ(counted, std::to_string(food)) << "the number counts down rather than jumping";
  Frames(60);
  EXPECT_EQ(popup->text_remain_food->gameObject().GetComponent<Label>()->text(), std::to_string(food - eaten));
  first.btn_food_down->Click();
  EXPECT_EQ(voyage().Get_TotalFoodConsumeCount(), 0);
}

TEST_F(VoyageEndCards, TheVoyagesEndGivesEveryCrewMemberALevelBar) {
  StartVoyage();
  InGameManager::I()->GiveUpSail();
  InGameManager::I()->EndSail();
  auto* popup = ui().Show_Popup<Popup_FinishSail>(eUI_Popup::Popup_FinishSail);
  ASSERT_NE(popup, nullptr);
  popup->Initialize();
  popup->OnClick_Right();
  const std::size_t crew = voyage().list_sailor.size();
  for (std::size_t i = 0; i < popup->card_sailor.size(); ++i) {
    Item_EventSailor& card = *popup->card_sailor[i];
    EXPECT_EQ(card.gameObject().activeSelf(), i < crew) << "card " << i;
    // Cards past the crew are hidden, so their mode is left unchecked.
    if (i < crew) {
      EXPECT_EQ(card.mode, Item_EventSailor::Mode::Finish);
    }
  }
}

}  // namespace
}  // namespace tidebook::testing
