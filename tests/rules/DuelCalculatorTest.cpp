/*
 * Plays duels with fixed dice against an enemy action set in advance, so the arithmetic of a turn
 * can be checked exactly. The d_Battle record is the shared state: Calc_ActionBattle plays a turn
 * on it, Calc_EnemyBattlePoint fills in the enemy's next action, and Calc_EndBattle settles the
 * result. The enemy action has to be in place before the turn is played. Damage and score are seen
 * from the fighter's side, so a negative number is a hit taken. DuelPreview reads the same record
 * to give odds and endings without playing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/d_Battle.h"
#include "rules/DataCalculator.h"
#include "rules/DuelPreview.h"
#include "support/VoyageTables.h"
#include "tables/TableError.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Enemy.h"
#include "tables/l_EventChoice.h"
#include "tables/l_ItemBuff.h"

namespace tidebook {
namespace {

using testing::VoyageStory;
using testing::VoyageTables;

// The fighter has strength 5, fortitude 3 and combat 1, no morale or dice bonus, and no skills
// unless a test gives them.
class DuelCalculatorTest : public ::testing::Test {
 protected:
  // Initialize fills the battle from the sailor and the enemy row; the values that enter the sums
  // are overwritten afterwards, so the expected numbers do not depend on the tables.
  DuelCalculatorTest() {
    fighter_ = &crew_.crew(0);
    battle_.Initialize(*fighter_, VoyageTables::Enemy(1), false);
    battle_.player_strength = 5;
    battle_.player_fortitude = 3;
    battle_.player_combat = 1;
    battle_.player_morale_point = 0;
    battle_.player_all_dice_point = 0;
  }

  // The enemy's announced action for the coming turn.
  void Announce(eBattleBehavior behaviour, std::int32_t attack, std::int32_t defence) {
    battle_.enemy_next_behavior = behaviour;
    battle_.enemy_next_att_point = attack;
    battle_.enemy_next_def_point = defence;
  }

  // The die is passed in, which keeps chance out of the fighter's side of the turn.
  void Turn(eBattleBehavior behaviour, std::int32_t die) {
    DataCalculator::Calc_ActionBattle(behaviour, *fighter_, battle_, die);
  }

  VoyageTables tables_;
  VoyageStory crew_{0};
  d_Sailor* fighter_ = nullptr;
  d_Battle battle_;
};

// Here damage is the signed change of the score: 12 means the fighter's blow landed, -9 that the
// enemy's did.
struct TurnCase {
  std::string name;
  eBattleBehavior behaviour;
  std::int32_t die;
  eBattleBehavior enemy;
  std::int32_t enemy_attack;
  std::int32_t enemy_defence;
  std::int32_t damage;
  eBattleState state;
};

TEST_F(DuelCalculatorTest, OneTurnAgainstTheAnnouncedEnemyAction) {
  // A blow that beats another blow lands in full, while a blow against a defence lands only with
  // the difference. A die of 1 attacks with 1 + 5 + 1 = 7, loses to 9 and costs all 9. The same
  // die defends with 1 + 3 + 1 = 5, and 9 - 5 costs 4. An attack of 12 through a defence of 4
  // gains 8.
  const std::vector<TurnCase> cases = {
      // 6 + strength 5 + combat 1 = 12 against 9: only the stronger blow lands.
      {"stronger blow alone lands", eBattleBehavior::Attack, 6, eBattleBehavior::Attack, 9, 0, 12,
       eBattleState::CountAttack},
      {"weaker blow loses", eBattleBehavior::Attack, 1, eBattleBehavior::Attack, 9, 0, -9, eBattleState::CountAttack},
      // 6 + fortitude 3 + combat 1 = 10 against 7.
      {"defence holds", eBattleBehavior::Defence, 6, eBattleBehavior::Attack, 7, 0, 0, eBattleState::Defence},
      {"defence gives way", eBattleBehavior::Defence, 1, eBattleBehavior::Attack, 9, 0, -4, eBattleState::Attack},
      {"equal blows cancel", eBattleBehavior::Attack, 6, eBattleBehavior::Attack, 12, 0, 0, eBattleState::CountAttack},
      {"blocked attack", eBattleBehavior::Attack, 6, eBattleBehavior::Defence, 0, 20, 0, eBattleState::Defence},
      {"attack through a defence", eBattleBehavior::Attack, 6, eBattleBehavior::Defence, 0, 4, 8, eBattleState::Attack},
      {"nobody attacks", eBattleBehavior::Defence, 3, eBattleBehavior::None, 0, 0, 0, eBattleState::Waiting},
  };
  for (const TurnCase& each : cases) {
    SCOPED_TRACE(each.name);
    // Turn and score start from 0 in each case, so the score must equal this turn's damage and the
    // turn counter must be 1.
    battle_.cur_turn = 0;
    battle_.cur_point = 0;
    Announce(each.enemy, each.enemy_attack, each.enemy_defence);
    Turn(each.behaviour, each.die);
    EXPECT_EQ(battle_.damage, each.damage);
    EXPECT_EQ(battle_.battle_state, each.state);
    EXPECT_EQ(battle_.cur_point, each.damage);
    EXPECT_EQ(battle_.cur_turn, 1);
    EXPECT_EQ(battle_.enemy_behavior, each.enemy);
  }
}

TEST_F(DuelCalculatorTest, AnEvadingFighterIgnoresTheEnemyAndLandsInFull) {
  battle_.t_active_skill = &VoyageTables::Skill(1);  // evade 100 %, attack 2 × 3
  battle_.player_tp = 1;
  battle_.player_reserve_def = 5;
  // Both numbers would matter without the dodge: the 9 would strike back and the 30 would stop an
  // attack of 12.
  Announce(eBattleBehavior::Attack, 9, 30);
  Turn(eBattleBehavior::Skill, 4);
  EXPECT_TRUE(battle_.player_evade);
  EXPECT_EQ(battle_.player_att_point, 5 + 1 + 6) << "no die in a skill attack";
  EXPECT_EQ(battle_.damage, 12);
  EXPECT_EQ(battle_.battle_state, eBattleState::CountAttack);
  // The skill spends its charge, and the defence stored from earlier turns is gone after it as
  // well.
  EXPECT_EQ(battle_.player_tp, 0);
  EXPECT_EQ(battle_.player_reserve_def, 0);

  battle_.enemy_next_evade = true;
  Announce(eBattleBehavior::Skill, 6, 0);
  // The previous turn used up the charge, so it is given again for the second skill.
  battle_.player_tp = 1;
  Turn(eBattleBehavior::Skill, 4);
  EXPECT_EQ(battle_.damage, 0) << "both evade";
}

TEST_F(DuelCalculatorTest, ARerollTurnChangesNothingAndTheEnemyKeepsItsPlan) {
  battle_.t_passive_skill = &VoyageTables::Skill(3);  // a 1 voids the turn
  // Starting from turn 2 and score 5 shows that a voided turn leaves both as they are, which zeros
  // could not tell apart from a reset.
  battle_.cur_turn = 2;
  battle_.cur_point = 5;
  Announce(eBattleBehavior::Attack, 9, 0);
  Turn(eBattleBehavior::Attack, 1);
  EXPECT_EQ(battle_.battle_state, eBattleState::Reroll);
  EXPECT_TRUE(battle_.Is_Reroll());
  EXPECT_EQ(battle_.cur_turn, 2);
  EXPECT_EQ(battle_.cur_point, 5);
  EXPECT_EQ(battle_.damage, 0);
  EXPECT_EQ(battle_.enemy_next_att_point, 9);
  EXPECT_EQ(battle_.enemy_next_behavior, eBattleBehavior::Attack);

  // No new announcement is made: the throw is repeated against the kept blow of 9, which 6 + 5 + 1
  // = 12 beats, and only now does the turn count.
  Turn(eBattleBehavior::Attack, 6);
  EXPECT_EQ(battle_.damage, 12);
  EXPECT_EQ(battle_.cur_turn, 3);
}

TEST_F(DuelCalculatorTest, ABleedOfTwoTurnsLandsOnTheTwoTurnsAfterTheSkill) {
  battle_.t_active_skill = &VoyageTables::Skill(2);  // bleed 4 for 2 turns, no charge needed
  Announce(eBattleBehavior::None, 0, 0);
  Turn(eBattleBehavior::Skill, 3);
  // The first entries belong to the skill's own turn, in which nothing bleeds yet. The three turns
  // after it bring 4, 4 and 0.
  std::vector<std::int32_t> bleed = {battle_.player_bleed_point};
  std::vector<std::int32_t> damage = {battle_.damage};
  for (int turn = 0; turn < 3; ++turn) {
    // Announced again before each turn, so the enemy stays idle whatever it has planned in
    // between.
    Announce(eBattleBehavior::None, 0, 0);
    Turn(eBattleBehavior::Defence, 3);
    bleed.push_back(battle_.player_bleed_point);
    damage.push_back(battle_.damage);
  }
  EXPECT_EQ(bleed, (std::vector<std::int32_t>{0, 4, 4, 0}));
  // A bleed lands even when nobody evades; the enemy's blow does not stop it.
  EXPECT_EQ(damage, (std::vector<std::int32_t>{0, 4, 4, 0}));
  EXPECT_TRUE(battle_.list_player_bleed.empty());
}

TEST_F(DuelCalculatorTest, ARunningBleedAddsToAnExchange) {
  // The skill is not used in this turn, but the running bleed takes its strength of 4 from it. The
  // 2 in the list is not the damage.
  battle_.t_active_skill = &VoyageTables::Skill(2);
  battle_.list_player_bleed = {2};
  Announce(eBattleBehavior::Attack, 9, 0);
  Turn(eBattleBehavior::Attack, 6);
  EXPECT_EQ(battle_.damage, 12 + 4);
}

TEST_F(DuelCalculatorTest, PassiveBonusesFollowTheLastTurn) {
  battle_.t_passive_skill = &VoyageTables::Skill(4);  // an attack stores 2 for the next defence; +3 on a six
  Announce(eBattleBehavior::None, 0, 0);
  // An attack with a six triggers both effects: 6 + 5 + 1 + 3 = 15 for the blow, and 2 put aside.
  Turn(eBattleBehavior::Attack, 6);
  EXPECT_EQ(battle_.player_passive_point, 3);
  EXPECT_EQ(battle_.player_att_point, 6 + 5 + 1 + 3);
  EXPECT_EQ(battle_.player_reserve_def, 2);
  // The stored 2 joins this defence, 2 + 3 + 1 + 2 = 8, and is used up by it. The die is no six,
  // so the 3 is missing.
  Turn(eBattleBehavior::Defence, 2);
  EXPECT_EQ(battle_.player_def_point, 2 + 3 + 1 + 2);
  EXPECT_EQ(battle_.player_reserve_def, 0) << "a defence stores nothing without BlockToBlockBonus";

  battle_.t_passive_skill = &VoyageTables::Skill(5);  // +4 against a defending enemy
  Announce(eBattleBehavior::Defence, 0, 4);
  // The bonus depends on what the enemy has announced: 2 + 5 + 1 + 4 = 12 against a defence, but 8
  // against an attack with the same die.
  Turn(eBattleBehavior::Attack, 2);
  EXPECT_EQ(battle_.player_att_point, 2 + 5 + 1 + 4);
  Announce(eBattleBehavior::Attack, 4, 0);
  Turn(eBattleBehavior::Attack, 2);
  EXPECT_EQ(battle_.player_att_point, 2 + 5 + 1);
}

TEST_F(DuelCalculatorTest, TheDrunkenBonusNeedsADrunkFighter) {
  battle_.t_passive_skill = &VoyageTables::Skill(6);
  Announce(eBattleBehavior::None, 0, 0);
  Turn(eBattleBehavior::Attack, 2);
  EXPECT_EQ(battle_.player_passive_point, 0);
  d_Item rum;
  rum.Initialize(*l_ItemBuff::First([](const l_ItemBuff& row) { return row.Id() == VoyageTables::kRum; }));
  // The rum is added after the duel has begun, so the bonus must be judged when the turn is played
  // and not when the battle was set up.
  fighter_->AddItem(rum);
  Turn(eBattleBehavior::Attack, 2);
  EXPECT_EQ(battle_.player_passive_point, 4);
  EXPECT_EQ(battle_.player_att_point, 2 + 5 + 1 + 4);
}

TEST_F(DuelCalculatorTest, TheEnemyPlansByItsCountdowns) {
  // A call first lowers both countdowns and then acts on those that reached 0. From 1 and 1 both
  // are due, the attack goes first, and the defence stays at 0 and follows on the next call.
  battle_.enemy_att_interval = 1;
  battle_.enemy_def_interval = 1;
  DataCalculator::Calc_EnemyBattlePoint(battle_);
  EXPECT_EQ(battle_.enemy_next_behavior, eBattleBehavior::Attack) << "both at 0: it attacks";
  EXPECT_EQ(battle_.enemy_next_att_point, 7);
  EXPECT_EQ(battle_.enemy_att_interval, 2) << "the attack countdown starts again";
  EXPECT_EQ(battle_.enemy_def_interval, 0);

  DataCalculator::Calc_EnemyBattlePoint(battle_);
  EXPECT_EQ(battle_.enemy_next_behavior, eBattleBehavior::Defence);
  EXPECT_EQ(battle_.enemy_next_def_point, 4);
  // The attack value of the last plan is cleared, so a defending enemy does not strike with an old
  // number.
  EXPECT_EQ(battle_.enemy_next_att_point, 0);

  // From 3 and 3 both fall only to 2, so nothing is due and the enemy waits.
  battle_.enemy_att_interval = 3;
  battle_.enemy_def_interval = 3;
  DataCalculator::Calc_EnemyBattlePoint(battle_);
  EXPECT_EQ(battle_.enemy_next_behavior, eBattleBehavior::None);
}

TEST_F(DuelCalculatorTest, AChargedEnemySkillComesFirst) {
  battle_.Initialize(*fighter_, VoyageTables::Enemy(2), false);  // skill: attack 3 × 4 at charge 2
  battle_.enemy_att_interval = 1;
  battle_.enemy_def_interval = 1;
  // A charge of 2 is just enough. The skill goes ahead of the attack and defence that are due in
  // the same call, lands 3 x 4 = 12 and spends the whole charge.
  battle_.enemy_tp = 2;
  DataCalculator::Calc_EnemyBattlePoint(battle_);
  EXPECT_EQ(battle_.enemy_next_behavior, eBattleBehavior::Skill);
  EXPECT_EQ(battle_.enemy_next_att_point, 12);
  EXPECT_EQ(battle_.enemy_tp, 0);
  EXPECT_EQ(battle_.enemy_att_interval, 0) << "a skill does not renew the countdowns";

  // The attack countdown was left at 0 by the skill, so the delayed attack comes now.
  DataCalculator::Calc_EnemyBattlePoint(battle_);
  EXPECT_EQ(battle_.enemy_next_behavior, eBattleBehavior::Attack);
  EXPECT_EQ(battle_.enemy_tp, 1) << "its attacks charge the skill";
}

TEST_F(DuelCalculatorTest, TheDuelEndsAtTheMarginOrTheTurnLimit) {
  battle_.cur_turn = VoyageTables::kTurnCount - 1;
  EXPECT_FALSE(battle_.Is_Finished());
  battle_.cur_turn = VoyageTables::kTurnCount;
  EXPECT_TRUE(battle_.Is_Finished());
  EXPECT_FALSE(DataCalculator::Calc_EndBattle(*fighter_, battle_)) << "a score of 0 at the limit loses";

  // The margin ends a duel at any turn and in either direction, so turn 1 is enough for both
  // signs.
  battle_.cur_turn = 1;
  battle_.cur_point = -VoyageTables::kWinPoint;
  EXPECT_TRUE(battle_.Is_Finished());
  battle_.cur_point = VoyageTables::kWinPoint;
  battle_.t_passive_skill = &VoyageTables::Skill(5);  // costs one morale level, won or lost
  // Read before Calc_EndBattle, because that call changes the sailor and not only the battle.
  const std::int32_t morale = fighter_->GetMoraleLevel();
  EXPECT_TRUE(DataCalculator::Calc_EndBattle(*fighter_, battle_));
  EXPECT_EQ(fighter_->GetMoraleLevel(), morale - 1);
}

TEST_F(DuelCalculatorTest, TheOpponentOfADuelChoice) {
  EXPECT_EQ(DataCalculator::Calc_BattleEnemy(VoyageTables::Choice(202), nullptr).ID(), 1);
  EXPECT_EQ(DataCalculator::Calc_BattleEnemy(VoyageTables::Choice(206), fighter_).ID(), 3) << "the Buccaneers' revolt";
  // Caught by hand instead of with EXPECT_THROW, because the error must also name its source. It
  // points to the table and line of the choice that holds the bad id, not to the enemy table.
  try {
    DataCalculator::Calc_BattleEnemy(VoyageTables::Choice(205), nullptr);
    FAIL() << "an enemy id that names no row";
  } catch (const TableError& error) {
    EXPECT_EQ(error.source(), "l_EventChoice.csv");
    EXPECT_EQ(error.line(), 6u);
  }
  // The opponent in a revolt depends on the rebel's class. With no enemy row for this class the
  // lookup throws and does not fall back to some other enemy.
  fighter_->SetSubClass(e_ClassType::Renegade);
  EXPECT_THROW(DataCalculator::Calc_BattleEnemy(VoyageTables::Choice(206), fighter_), TableError);
}

// Gain and loss are the shares of throws that move the score up or down. They need not add up to
// 100, since a throw may also change nothing.
struct OddsCase {
  std::string name;
  eBattleBehavior behaviour;
  eBattleBehavior enemy;
  std::int32_t enemy_attack;
  const l_DuelSkills* passive;
  std::int32_t gain_percent;
  std::int32_t loss_percent;
};

TEST_F(DuelCalculatorTest, TheOddsOfEachActionComeFromTheTurnRules) {
  // The shares are rounded to whole percents: 2 of 6 faces is 33, and 4 of 6 is 67. With one face
  // voided the divisor is 5, so 3 faces give 60 and 1 gives 20.
  const std::vector<OddsCase> cases = {
      // Die + 6 against 9: a 4 or better lands, a 3 cancels, a 1 or 2 is struck down.
      {"attack against an attack", eBattleBehavior::Attack, eBattleBehavior::Attack, 9, nullptr, 50, 33},
      // Die + 4 against 9: anything under 5 lets the blow through.
      {"defence against an attack", eBattleBehavior::Defence, eBattleBehavior::Attack, 9, nullptr, 0, 67},
      // A 1 is thrown again, so the five other faces share the odds.
      {"a voided face is thrown again", eBattleBehavior::Attack, eBattleBehavior::Attack, 9, &VoyageTables::Skill(3), 60,
       20},
      {"nobody can be hurt", eBattleBehavior::Defence, eBattleBehavior::None, 0, nullptr, 0, 0},
  };
  for (const OddsCase& each : cases) {
    SCOPED_TRACE(each.name);
    battle_.t_passive_skill = each.passive;
    Announce(each.enemy, each.enemy_attack, 0);
    // A copy to compare with, since the preview works from the same battle that the player is
    // about to play.
    const d_Battle before = battle_;
    const DuelPreview::Odds odds = DuelPreview::Of(each.behaviour, *fighter_, battle_);
    EXPECT_TRUE(odds.available);
    EXPECT_EQ(odds.gain_percent, each.gain_percent);
    EXPECT_EQ(odds.loss_percent, each.loss_percent);
    EXPECT_EQ(battle_.cur_turn, before.cur_turn) << "a preview plays nothing";
    EXPECT_EQ(battle_.enemy_next_behavior, before.enemy_next_behavior);
  }
}

TEST_F(DuelCalculatorTest, ASkillIsForeseenOnlyWhenChargedAndItsDodgeIsAChance) {
  battle_.t_active_skill = &VoyageTables::Skill(1);  // evade 100 %, attack 2 × 3
  // A defence of 30 would stop the skill's 5 + 1 + 6 = 12, so a gain of 100 is possible only
  // through the dodge.
  Announce(eBattleBehavior::Attack, 9, 30);
  battle_.player_tp = 0;
  EXPECT_FALSE(DuelPreview::Of(eBattleBehavior::Skill, *fighter_, battle_).available);
  battle_.player_tp = 1;
  const DuelPreview::Odds odds = DuelPreview::Of(eBattleBehavior::Skill, *fighter_, battle_);
  EXPECT_TRUE(odds.available);
  EXPECT_EQ(odds.gain_percent, 100) << "a sure dodge lands the skill's attack in full";
  EXPECT_EQ(battle_.player_tp, 1) << "the charge is still there";
}

TEST_F(DuelCalculatorTest, AFinishedDuelSaysWhyItEnded) {
  struct EndingCase {
    std::int32_t turn;
    std::int32_t point;
    DuelPreview::Ending ending;
  };
  // The margin decides before the turn limit is reached; at the limit only the sign of the score
  // counts. A score of 1 wins there and 0 loses, in line with Calc_EndBattle.
  const std::vector<EndingCase> cases = {
      {1, 0, DuelPreview::Ending::Ongoing},
      {3, VoyageTables::kWinPoint, DuelPreview::Ending::WonByMargin},
      {3, -VoyageTables::kWinPoint, DuelPreview::Ending::LostByMargin},
      {VoyageTables::kTurnCount, 1, DuelPreview::Ending::WonOnTurns},
      {VoyageTables::kTurnCount, 0, DuelPreview::Ending::LostOnTurns},
  };
  for (const EndingCase& each : cases) {
    battle_.cur_turn = each.turn;
    battle_.cur_point = each.point;
    EXPECT_EQ(DuelPreview::EndingOf(battle_), each.ending) << each.turn << " turns, score " << each.point;
  }
}

// Written without the fixture, so it keeps its own tables alive while the skill rows are in use.
// Skill 1 attacks with 2 x 3 = 6, and its evade gives the plain 100. An effect that the skill
// lacks, or a null skill, counts as 0, so callers need not check first.
TEST(DuelSkillPointTest, AttackCountsXTimesYAndEveryOtherEffectX) {
  VoyageTables tables;
  EXPECT_EQ(DataCalculator::Calc_SkillPoint(e_SkillEffectType::Attack, &VoyageTables::Skill(1)), 6);
  EXPECT_EQ(DataCalculator::Calc_SkillPoint(e_SkillEffectType::Evade, &VoyageTables::Skill(1)), 100);
  EXPECT_EQ(DataCalculator::Calc_SkillPoint(e_SkillEffectType::Bleed, &VoyageTables::Skill(1)), 0);
  EXPECT_EQ(DataCalculator::Calc_SkillPoint(e_SkillEffectType::Bleed, nullptr), 0);
}

}  // namespace
}  // namespace tidebook
