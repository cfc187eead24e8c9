/*
 * Fights duels through the real battle view, hosted by EventHostStub instead of the event popup.
 * ChooseDuel drives the records to the choice of a fighter and builds the view; ReachFight picks
 * the first card and waits out the introduction. From there the tests write scores, charges or a
 * staged enemy turn straight into the d_Battle, press a button or refresh, and let frames run.
 * They then compare the records, the dice rolls noted by the host and what stands on the stage.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ObjectSpace.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "services/utility/GameUtility.h"
#include "support/DuelStaging.h"
#include "tables/l_Class.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Enemy.h"
#include "tables/l_EventChoice.h"
#include "tables/l_Language.h"
#include "ui/deck/SailorController.h"
#include "ui/events/BattleAnim.h"
#include "ui/events/Event_Battle.h"
#include "ui/items/Item_EventSailor.h"
#include "ui/popups/Popup_Dialogue.h"
#include "EventHostStub.h"
#include "VoyageFixture.h"

namespace tidebook::testing {
namespace {

// The trading event's third choice is a duel against a smuggler.
constexpr std::int32_t kDuelEvent = 4;
// Choices count from zero, so 2 is the third.
constexpr int kDuelChoice = 2;
// The revolt event's first choice is a duel against a rebelling crew member.
constexpr std::int32_t kRevoltEvent = 10;

// A test calls ChooseDuel or ReachFight first, or fills host and view itself as the revolt test
// does; until then both pointers are null and battle() has no duel to return.
class EventBattle : public VoyageFixture {
 protected:
  // The duel chosen, the crew cards waiting for a fighter.
  void ChooseDuel(eLanguage language = eLanguage::English) {
    StartVoyage();
    InGameManager::I()->ChangeLanguage(language);
    // The event is put in place before the commands below, which walk it one state at a time:
    // started, moved on to its choices, a choice selected, then confirmed. Confirming a duel does
    // not start it but leaves the event waiting for a sailor.
    AtEvent(kDuelEvent);
    InGameManager& facade = *InGameManager::I();
    facade.StartEvent();
    facade.LogSecondEventNode();
    facade.SelectEventChoice(kDuelChoice);
    ASSERT_EQ(event().Cur_ChoiceType(), e_ChoiceType::Duel);
    facade.ConfirmEventChoice();
    ASSERT_EQ(event().state, eEventState::ChoiceSailor);
    auto hosted = EventHostStub::Host<Event_Battle>(Layer(), Event_Battle::BuildView);
    host = hosted.first;
    view = hosted.second;
    // Hosting builds the nodes without filling them; this first refresh initializes the view from
    // the event.
    host->Refresh();
  }
  // The first crew card fights; the introduction plays through to the fight.
  void ReachFight() {
    // Picking a card only marks the fighter. The decision handler confirms the pick, and the
    // refresh lets the view move on to the introduction, so the three calls must keep this order.
    ChooseDuel();
    view->list_card[0]->OnClick();
    host->on_click_decision_handler();
    host->Refresh();
    ASSERT_TRUE(RunUntil([&] { return view->obj_fight->activeSelf(); }, 900));
  }
  d_Battle& battle() { return *event().data_battle; }
  // The next turn's die, whatever the view does in between.
  static void NextDieIs(int face) {
    // Tries seeds from 1 until one opens with the wanted face, then sets that seed again because
    // the trial used up its first number. If seed 1 opens with 4 and seed 2 with 6, asking for 6
    // stops at 2 and the next roll is 6. The face must be one the die can show, since nothing else
    // ends the loop.
    for (std::uint64_t seed = 1;; ++seed) {
      GameUtility::SetSeed(seed);
      if (GameUtility::RandomDice() != face) continue;
      GameUtility::SetSeed(seed);
      return;
    }
  }
  // For use after a press has started a turn: with nothing playing the wait is met at once.
  void FinishTurn() { ASSERT_TRUE(RunUntil([&] { return !view->is_playing; }, 600)); }

  EventHostStub* host = nullptr;
  Event_Battle* view = nullptr;
};

// The stages in each language, with a look at each (TIDEBOOK_SHOT_DIR).
class EventBattleStages : public EventBattle, public ::testing::WithParamInterface<eLanguage> {
 protected:
  // The language suffix keeps the shots of the two runs from sharing a name.
  void Look(const std::string& name) { Shot(name + (GetParam() == eLanguage::Korean ? "_ko" : "_en")); }
};

// Follows one duel through the view's four stages: choosing, introduction, fight and result. At
// each one the stage's own object must be active and the one before it hidden, in both languages.
TEST_P(EventBattleStages, EachStateShowsItsStage) {
  ChooseDuel(GetParam());
  EXPECT_TRUE(view->obj_choice->activeSelf());
  EXPECT_FALSE(view->obj_director->activeSelf());
  EXPECT_FALSE(view->obj_fight->activeSelf());
  Item_EventSailor& card = *view->list_card[0];
  ASSERT_TRUE(card.gameObject().activeSelf());
  EXPECT_FALSE(card.is_locked) << "the crew cards of a duel are never locked";
  for (const auto& row : card.stat_rows) EXPECT_TRUE(row.obj->activeSelf()) << "strength, fortitude and combat";
  // Worked out from the choice itself, so the names expected below follow the tables rather than a
  // text written into the test.
  const l_Enemy& enemy = DataCalculator::Calc_BattleEnemy(*event().Cur_Choice(), nullptr);
  EXPECT_EQ(view->text_enemy_name->text(), l_Language::GetLanguage(enemy.EnemyNameLID()));
  Look("event_battle_choice");

  card.OnClick();
  host->on_click_decision_handler();
  host->Refresh();
  // The state is already Ongoing while the introduction is still on stage, so the state alone does
  // not tell which of the two is showing; obj_fight does.
  EXPECT_EQ(event().state, eEventState::Ongoing) << "the introduction starts the duel";
  EXPECT_TRUE(view->obj_director->activeSelf()) << "the introduction plays out first";
  EXPECT_FALSE(view->obj_fight->activeSelf());
  EXPECT_EQ(view->text_player_name->text(), voyage().select_sailor()->name);
  EXPECT_EQ(view->text_enemy_title->text(), l_Language::GetLanguage(enemy.EnemyNameLID()));
  EXPECT_FALSE(view->text_enemy_class->gameObject().activeSelf()) << "an enemy has no class line";
  Frames(90);
  Look("event_battle_director");

  ASSERT_TRUE(RunUntil([&] { return view->obj_fight->activeSelf(); }, 900));
  EXPECT_FALSE(view->obj_director->activeSelf());
  const d_Battle& duel = battle();
  EXPECT_EQ(view->text_turn->text(), "0/" + std::to_string(duel.max_turn));
  // A planned enemy value of zero hides its marker instead of showing a 0, so what is expected
  // depends on the enemy's next move.
  EXPECT_EQ(view->enemy_att.obj->activeSelf(), duel.enemy_next_att_point > 0);
  EXPECT_EQ(view->enemy_def.obj->activeSelf(), duel.enemy_next_def_point > 0);
  EXPECT_FALSE(view->player_att.obj->activeSelf()) << "the fighter's numbers wait for the die";
  // Each button shows its own stat plus combat: strength 3, fortitude 1 and combat 2 read "+5" for
  // attack and "+3" for defence.
  EXPECT_EQ(view->btn_attack.text_stat->text(), "+" + std::to_string(duel.player_strength + duel.player_combat));
  EXPECT_EQ(view->btn_defence.text_stat->text(), "+" + std::to_string(duel.player_fortitude + duel.player_combat));
  EXPECT_EQ(view->btn_skill.button->interactable(), duel.Enable_Skill());
  ASSERT_NE(view->figure_player, nullptr);
  ASSERT_NE(view->figure_enemy, nullptr);
  EXPECT_FALSE(view->obj_result->activeSelf());
  Frames(10);
  Look("event_battle_fight");

  // A score at max_point wins the duel. The refresh only rebuilds the view, and the frames after
  // it let the view notice the score and settle the result.
  battle().cur_point = battle().max_point;
  host->Refresh();
  Frames(2);
  EXPECT_EQ(event().state, eEventState::Result);
  EXPECT_TRUE(view->obj_result->activeSelf());
  EXPECT_FALSE(view->obj_actions->activeSelf());
  Frames(40);
  Look("event_battle_result");
}

TEST_F(EventBattle, AChargedSkillIsUsedWithoutADieAndBleedsShowOnTheirSides) {
  ReachFight();
  d_Battle& duel = battle();
  ASSERT_NE(duel.t_active_skill, nullptr) << "the captain has an active skill";
  const int needed = duel.t_active_skill->TP();
  // One more than the skill needs, to show that the label is capped: with 3 needed and 4 held it
  // reads "3/3".
  duel.player_tp = needed + 1;
  // The two bleeds differ so that swapped sides would fail. The enemy's next bleed is shown at the
  // player, who will suffer it, and the player's bleed at the enemy.
  duel.enemy_next_bleed_point = 3;
  duel.player_bleed_point = 2;
  // The values were written past the view, which shows them after a refresh.
  host->Refresh();
  EXPECT_TRUE(view->btn_skill.button->interactable());
  EXPECT_EQ(view->text_skill_charge->text(), std::to_string(needed) + "/" + std::to_string(needed))
      << "the charge never shows more than is needed";
  EXPECT_TRUE(view->player_bleed.obj->activeSelf()) << "the bleed the fighter will suffer, on the left";
  EXPECT_EQ(view->player_bleed.text->text(), "3");
  EXPECT_TRUE(view->enemy_bleed.obj->activeSelf()) << "the bleed the enemy suffers, on the right";
  EXPECT_EQ(view->enemy_bleed.text->text(), "2");
  Frames(5);
  Shot("event_battle_charged");

  view->OnClick_Skill();
  FinishTurn();
  EXPECT_TRUE(host->rolls.empty()) << "a skill takes no die";
  EXPECT_EQ(battle().cur_turn, 1);
  // The whole charge is spent, including the point beyond what was needed, so the button locks
  // again.
  EXPECT_EQ(battle().player_tp, 0);
  EXPECT_FALSE(view->btn_skill.button->interactable());
}

TEST_F(EventBattle, AViewShownOnAVoidedTurnTakesItAgain) {
  ReachFight();
  // Puts the records where a voided turn leaves them: a reroll pending and the action to repeat
  // remembered. A view opened at this point must pick the turn up without a press.
  battle().battle_state = eBattleState::Reroll;
  battle().player_behavior = eBattleBehavior::Attack;
  host->Refresh();
  EXPECT_TRUE(view->is_playing);
  EXPECT_EQ(battle().cur_turn, 0) << "building the view sends nothing";
  Frames(2);
  EXPECT_EQ(battle().cur_turn, 1) << "the voided action is sent again on the next frame";
  FinishTurn();
  // The repeated turn rolls once; a second entry would mean it had been sent twice.
  ASSERT_EQ(host->rolls.size(), 1u);
  EXPECT_EQ(battle().player_behavior, eBattleBehavior::Attack);
}

TEST_F(EventBattle, ARevoltDuelIsFoughtAgainstTheRebel) {
  // Sets the event up by hand because ChooseDuel is tied to the smuggler's event and checks for an
  // ordinary duel.
  StartVoyage();
  AtEvent(kRevoltEvent);
  InGameManager& facade = *InGameManager::I();
  facade.StartEvent();
  facade.LogSecondEventNode();
  facade.SelectEventChoice(0);
  ASSERT_EQ(event().Cur_ChoiceType(), e_ChoiceType::RevoltDuel);
  // Checked before the rebel is looked up and dereferenced below.
  ASSERT_GE(event().revolt_sailor_index, 0) << "the crew has someone to revolt";
  facade.ConfirmEventChoice();
  auto hosted = EventHostStub::Host<Event_Battle>(Layer(), Event_Battle::BuildView);
  host = hosted.first;
  view = hosted.second;
  host->Refresh();
  const d_Sailor& rebel = *voyage().rebellion_sailor();
  EXPECT_EQ(view->text_enemy_name->text(), rebel.name);
  // Hidden cards are passed over, as they stand for nobody the player could pick. The comparison
  // is by address, so a crewmate of the same name would not be mistaken for the rebel.
  for (Item_EventSailor* card : view->list_card) {
    if (card->gameObject().activeSelf()) {
      EXPECT_NE(card->data, &rebel) << "the rebel does not fight for the crew";
    }
  }
  view->list_card[0]->OnClick();
  host->on_click_decision_handler();
  host->Refresh();
  EXPECT_EQ(view->text_enemy_title->text(), rebel.name);
  // A rebel is a crew member and so has a class line, which the smuggler's introduction hides.
  ASSERT_TRUE(view->text_enemy_class->gameObject().activeSelf());
  EXPECT_EQ(view->text_enemy_class->text(), l_Language::GetLanguage(rebel.GetClassType()->ClassNameLID()));
  ASSERT_TRUE(RunUntil([&] { return view->obj_fight->activeSelf(); }, 900));
  ASSERT_NE(view->figure_enemy, nullptr);
  EXPECT_EQ(view->figure_enemy->type, rebel.Type());
  // The expected sum is taken from the sailor's revolt stats, not from the duel, so a duel started
  // on the plain stats would fail here.
  EXPECT_EQ(view->btn_attack.text_stat->text(),
            "+" + std::to_string(voyage().select_sailor()->GetRebellionStat(e_EffectType::Strength) +
                                 voyage().select_sailor()->GetRebellionStat(e_EffectType::Combat)))
      << "the fighter's numbers carry the revolt buffs";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, EventBattleStages, ::testing::Values(eLanguage::English, eLanguage::Korean));

TEST_F(EventBattle, ATurnRollsOnceAndIgnoresButtonsUntilItHasPlayed) {
  ReachFight();
  view->OnClick_Attack();
  // Without a turn under way the presses below would be real ones and prove nothing.
  ASSERT_TRUE(view->is_playing);
  // The turn is counted in the records at the press, before it has played. It must still be 1
  // after the extra presses and after the animation.
  EXPECT_EQ(battle().cur_turn, 1);
  view->OnClick_Attack();
  view->OnClick_Defence();
  EXPECT_EQ(battle().cur_turn, 1) << "a running turn swallows further presses";
  EXPECT_FALSE(view->btn_attack.button->interactable());
  FinishTurn();
  ASSERT_EQ(host->rolls.size(), 1u);
  // The popup shows the die the records already hold; it does not roll one of its own.
  EXPECT_EQ(host->rolls[0].dice, battle().dice_point);
  EXPECT_EQ(battle().cur_turn, 1);
  EXPECT_EQ(view->text_turn->text(), "1/" + std::to_string(battle().max_turn));
  EXPECT_TRUE(view->btn_attack.button->interactable());
  EXPECT_TRUE(view->battle_anim->Is_Finish);
  // Checked by the figure's place in the tree and by its scale, so a turn that ended still zoomed
  // in would fail.
  EXPECT_EQ(view->battle_anim->tran_player->parent()->parent(), view->battle_anim->anchor_player->parent())
      << "the camera has pulled back";
  EXPECT_FLOAT_EQ(view->battle_anim->tran_player->transform().scale.x, 1.0f);
}

TEST_F(EventBattle, ADuelWonOnTheMarginTakesTheEnemyOffTheStage) {
  ReachFight();
  d_Battle& duel = battle();
  // The blow is staged before the press because the press settles the turn at once.
  StageWinningBlow(duel);
  view->OnClick_Attack();
  // Waits for the blow to begin, not to end: the damage number is up only while the animation
  // runs, so FinishTurn has to come after these checks.
  ASSERT_TRUE(RunUntil([&] { return !view->battle_anim->Is_Finish; }, 120));
  Frames(24);
  EXPECT_TRUE(view->battle_anim->obj_damage_right->activeSelf());
  EXPECT_FALSE(view->battle_anim->obj_damage_left->activeSelf());
  EXPECT_EQ(view->battle_anim->text_damage_right->text(), "-" + std::to_string(duel.damage));
  Shot("event_battle_blow");
  FinishTurn();
  EXPECT_EQ(event().state, eEventState::Result);
  EXPECT_TRUE(event().is_success);
  // The view lets go of the beaten figure when the turn ends, while its node may still be leaving;
  // the empty stage is checked 60 frames later.
  EXPECT_EQ(view->figure_enemy, nullptr);
  EXPECT_NE(view->figure_player, nullptr);
  EXPECT_TRUE(view->obj_result->activeSelf());
  EXPECT_FALSE(view->obj_actions->activeSelf());
  EXPECT_FALSE(view->obj_turn->activeSelf());
  Frames(60);
  EXPECT_EQ(view->battle_anim->tran_enemy->children().size(), 0u) << "the beaten figure is gone";
  EXPECT_EQ(view->battle_anim->tran_player->children().size(), 1u);
  // The last word hangs clear of the winner's figure.
  ASSERT_TRUE(view->dialogue_battle->obj_dialogue->activeSelf());
  // Both are measured on the canvas, since they hang from different parents. With the winner at x
  // 400 and 200 wide, the bubble must start right of 550, so it may reach over the last quarter of
  // the figure but no further.
  const RectF bubble = ObjectSpace::CanvasBounds(*view->dialogue_battle->obj_default_bg);
  const RectF winner = ObjectSpace::CanvasBounds(*view->battle_anim->tran_player->children().front());
  EXPECT_GT(bubble.x, winner.x + winner.w * 0.75f) << "beside the head and the blade, not on them";
  EXPECT_LE(bubble.Right(), ObjectSpace::CanvasBounds(view->battle_anim->gameObject()).Right());
  Shot("event_battle_won");

  host->on_click_right_handler();
  EXPECT_EQ(view->figure_player, nullptr) << "leaving the decided duel clears the stage";
}

TEST_F(EventBattle, ADuelEndedByTheTurnLimitKeepsBothFigures) {
  ReachFight();
  d_Battle& duel = battle();
  // One turn is left and the score is level, so the attack below is the last exchange. With
  // max_turn at 5 the count goes from 4 to 5.
  duel.cur_turn = duel.max_turn - 1;
  duel.cur_point = 0;
  // Staged so that the exchange moves the score neither way and the turn limit alone ends the
  // duel.
  StageEnemyTurn(duel, 0, 1000, eBattleBehavior::Defence);
  view->OnClick_Attack();
  FinishTurn();
  Frames(60);
  EXPECT_EQ(event().state, eEventState::Result);
  EXPECT_FALSE(event().is_success) << "a level score at the turn limit is a loss";
  EXPECT_NE(view->figure_player, nullptr);
  EXPECT_NE(view->figure_enemy, nullptr);
  EXPECT_EQ(view->battle_anim->tran_player->children().size(), 1u);
  EXPECT_EQ(view->battle_anim->tran_enemy->children().size(), 1u);
  EXPECT_TRUE(view->obj_result->activeSelf());
  Shot("event_battle_turn_limit");
}

TEST_F(EventBattle, ALostDuelTakesTheFighterOffTheStage) {
  ReachFight();
  // The losing end of the score, opposite to the max_point that wins.
  battle().cur_point = -battle().max_point;
  host->Refresh();
  EXPECT_EQ(event().state, eEventState::Ongoing) << "building the view decides nothing";
  // The refresh has only built the view; the lost score is acted on in the frames that follow.
  Frames(2);
  EXPECT_EQ(event().state, eEventState::Result);
  EXPECT_EQ(view->figure_player, nullptr);
  EXPECT_NE(view->figure_enemy, nullptr);
}

TEST_F(EventBattle, ARerollRollsAgainWithoutCountingATurn) {
  ReachFight();
  // Taken from the table by its effect, so the test holds for whichever passive skill rerolls.
  const l_DuelSkills* reroll = l_DuelSkills::First([](const l_DuelSkills& row) {
    return row.SkillType() == e_DuelSkillType::PassiveSkill && row.Have_Type(e_SkillEffectType::Reroll);
  });
  ASSERT_NE(reroll, nullptr);
  battle().t_passive_skill = reroll;
  // The skill voids the die on one face, its X point. Seeding comes right before the press so that
  // no other roll uses up that face.
  NextDieIs(reroll->Get_XPoint(e_SkillEffectType::Reroll));
  view->OnClick_Defence();
  // The die is cast within the press, so the turn is already voided here and has not been counted.
  ASSERT_TRUE(battle().Is_Reroll());
  EXPECT_EQ(battle().cur_turn, 0);
  // The second die must count, whatever it shows.
  battle().t_passive_skill = nullptr;
  FinishTurn();
  // The host keeps both rolls in order: the voided one first, marked as a reroll, then the one
  // that counts.
  ASSERT_EQ(host->rolls.size(), 2u) << "the dice popup opens again";
  EXPECT_TRUE(host->rolls[0].reroll);
  EXPECT_FALSE(host->rolls[1].reroll);
  EXPECT_EQ(battle().player_behavior, eBattleBehavior::Defence) << "the same action is taken again";
  EXPECT_EQ(battle().cur_turn, 1);
  EXPECT_EQ(view->text_turn->text(), "1/" + std::to_string(battle().max_turn));
}

}  // namespace
}  // namespace tidebook::testing
