/*
 * Holds the full state of a duel: the fighter's values, the score and turn counters, each side's
 * points and behaviour, and the enemy's next move. Fields hands the stored members to a visitor
 * under fixed names, while the four table pointers stay out and come back through LoadSetting.
 * Initialize must fill a duel before its values mean anything. After that, the inline and const
 * methods only read the state.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "records/d_Base.h"
#include "records/eBattleBehavior.h"
#include "records/eBattleState.h"

namespace tidebook {

// Declared without their headers, which is enough for the pointers and references used here.
class d_Sailor;
class l_DuelSkills;
class l_Enemy;

// A one-against-one duel, against an enemy of the event or a rebelling crew member; the turn
// rules live with the rules.
class d_Battle : public d_Base {
 public:
  // Self may be const or not, so the same list can serve a visitor that reads the members and one
  // that changes them. A new stored member must be added here as well as below.
  template <typename Self, typename Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("is_rebellion", self.is_rebellion);
    visit("tid", self.tid);
    visit("player_active_tid", self.player_active_tid);
    visit("player_passive_tid", self.player_passive_tid);
    visit("player_strength", self.player_strength);
    visit("player_fortitude", self.player_fortitude);
    visit("player_combat", self.player_combat);
    visit("player_morale_point", self.player_morale_point);
    visit("player_all_dice_point", self.player_all_dice_point);
    visit("dice_point", self.dice_point);
    visit("cur_turn", self.cur_turn);
    visit("max_turn", self.max_turn);
    visit("cur_point", self.cur_point);
    visit("max_point", self.max_point);
    visit("player_evade", self.player_evade);
    visit("player_tp", self.player_tp);
    visit("list_player_bleed", self.list_player_bleed);
    visit("player_reserve_att", self.player_reserve_att);
    visit("player_reserve_def", self.player_reserve_def);
    visit("player_att_point", self.player_att_point);
    visit("player_def_point", self.player_def_point);
    visit("player_bleed_point", self.player_bleed_point);
    visit("player_passive_point", self.player_passive_point);
    visit("player_behavior", self.player_behavior);
    visit("enemy_evade", self.enemy_evade);
    visit("enemy_next_evade", self.enemy_next_evade);
    visit("enemy_tp", self.enemy_tp);
    visit("enemy_att_interval", self.enemy_att_interval);
    visit("enemy_def_interval", self.enemy_def_interval);
    visit("list_enemy_bleed", self.list_enemy_bleed);
    visit("enemy_att_point", self.enemy_att_point);
    visit("enemy_def_point", self.enemy_def_point);
    visit("enemy_bleed_point", self.enemy_bleed_point);
    visit("enemy_behavior", self.enemy_behavior);
    visit("enemy_next_att_point", self.enemy_next_att_point);
    visit("enemy_next_def_point", self.enemy_next_def_point);
    visit("enemy_next_bleed_point", self.enemy_next_bleed_point);
    visit("enemy_next_behavior", self.enemy_next_behavior);
    visit("damage", self.damage);
    visit("battle_state", self.battle_state);
  }

  bool is_rebellion = false;
  // The enemy's id. LoadSetting looks it up without a check for "none", so it should run on a duel
  // that Initialize has filled.
  std::int32_t tid = 0;
  // -1 is no skill; both skill ids are kept because the pointers are not stored.
  std::int32_t player_active_tid = -1;
  std::int32_t player_passive_tid = -1;
  // From here to player_all_dice_point, values taken when the duel starts; a later change to the
  // sailor does not reach them.
  std::int32_t player_strength = 0;
  std::int32_t player_fortitude = 0;
  std::int32_t player_combat = 0;
  std::int32_t player_morale_point = 0;
  std::int32_t player_all_dice_point = 0;
  std::int32_t dice_point = 0;
  std::int32_t cur_turn = 0;
  std::int32_t max_turn = 0;
  // One signed score for both sides: above 0 the player leads, and reaching max_point in either
  // direction ends the duel.
  std::int32_t cur_point = 0;
  std::int32_t max_point = 0;
  bool player_evade = false;
  std::int32_t player_tp = 0;
  std::vector<std::int32_t> list_player_bleed;
  std::int32_t player_reserve_att = 0;
  std::int32_t player_reserve_def = 0;
  std::int32_t player_att_point = 0;
  std::int32_t player_def_point = 0;
  std::int32_t player_bleed_point = 0;
  std::int32_t player_passive_point = 0;
  eBattleBehavior player_behavior = eBattleBehavior::None;
  bool enemy_evade = false;
  bool enemy_next_evade = false;
  std::int32_t enemy_tp = 0;
  // Both intervals are rolled once in Initialize between the enemy row's minimum and maximum, then
  // stored so that loading does not roll again.
  std::int32_t enemy_att_interval = 0;
  std::int32_t enemy_def_interval = 0;
  std::vector<std::int32_t> list_enemy_bleed;
  std::int32_t enemy_att_point = 0;
  std::int32_t enemy_def_point = 0;
  std::int32_t enemy_bleed_point = 0;
  eBattleBehavior enemy_behavior = eBattleBehavior::None;
  std::int32_t enemy_next_att_point = 0;
  std::int32_t enemy_next_def_point = 0;
  std::int32_t enemy_next_bleed_point = 0;
  eBattleBehavior enemy_next_behavior = eBattleBehavior::None;
  std::int32_t damage = 0;
  eBattleState battle_state = eBattleState::None;
  // Found again after loading by the ids above and the enemy's skill id; not stored.
  const l_DuelSkills* t_active_skill = nullptr;
  // Null when the fighter has no such skill, so it must be tested before use.
  const l_DuelSkills* t_passive_skill = nullptr;
  // Null until Initialize or LoadSetting has run.
  const l_Enemy* t_enemy = nullptr;
  const l_DuelSkills* t_enemy_skill = nullptr;

  // A revolt duel reads the fighter's values with the revolt buffs.
  void Initialize(const d_Sailor& fighter, const l_Enemy& enemy, bool is_rebellion);

  // Also true for a default duel, whose limits are both 0.
  bool Is_Finished() const;
  // Looks at the score alone, not at whether the duel is over. When the turns run out, a score of
  // 1 is a win and 0 is not.
  bool Is_Win() const { return cur_point > 0; }
  bool Is_Reroll() const { return battle_state == eBattleState::Reroll; }
  bool Enable_Skill() const;

  void LoadSetting() override;

  // Compares the row pointers by address too, so a duel that has been read but not yet passed
  // through LoadSetting differs from the one saved.
  bool operator==(const d_Battle&) const = default;
};

}  // namespace tidebook
