/*
 * Runs a duel event in three stages on one view: choosing a fighter, introducing both sides, and
 * the fight itself with its score bar and actions. BuildView makes the widgets of all stages once;
 * Initialize shows the stage that fits the event's state and fills it, and can run again after
 * each change. A turn goes to InGameManager first, and the routines then play back what d_Battle
 * holds and call popup->Refresh() to move on. is_director_playing and is_playing keep a refresh in
 * the middle of a routine from starting it twice or showing the score too early.
 */
#include "ui/events/Event_Battle.h"

#include <algorithm>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Motion.h"
#include "engine/anim/Tweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "frame/ConstField.h"
#include "frame/HashField.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Log.h"
#include "records/d_Story.h"
#include "rules/DataCalculator.h"
#include "rules/DuelPreview.h"
#include "tables/l_Class.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Enemy.h"
#include "tables/l_EventChoice.h"
#include "tables/l_Language.h"
#include "ui/deck/SailorController.h"
#include "ui/events/BattleAnim.h"
#include "ui/events/EventViewHost.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Card.h"
#include "ui/items/Item_EventSailor.h"
#include "ui/items/Item_Log.h"
#include "ui/popups/Popup_Dialogue.h"

namespace tidebook {

namespace {

constexpr float kBodyY = 72.0f;
// Stage one: the enemy, along the foot of the view under the crew and clear of their speech.
constexpr float kFoeWidth = Event_Base::kWidth;
constexpr float kFoeHeight = 130.0f;
// Stage two: the duellists' cards, enlarged, with their names under them.
constexpr float kDirectorCardHeight = 312.0f;
// The width grows by the same factor as the height, so the enlarged card keeps the proportions of
// Item_Card.
constexpr float kDirectorCardWidth = Item_Card::kWidth * kDirectorCardHeight / Item_Card::kHeight;
constexpr float kDirectorCardY = 272.0f;
constexpr float kPlayerCardX = 40.0f;
// Mirrors the player's card: its right edge keeps the same 40 units from the edge of the view.
constexpr float kEnemyCardX = Event_Base::kWidth - kPlayerCardX - kDirectorCardWidth;
constexpr float kDirectorNameWidth = 300.0f;
constexpr float kDirectorTime = 0.6f;
// Stage three: the stage, the score bar with what it means, the skill's charge and the row of
// actions under it, each with what it will do.
constexpr float kBarY = kBodyY + BattleAnim::kHeight + 14;
constexpr float kBarHintY = kBarY + 32;
constexpr float kBarHintHeight = 66.0f;
// The rows stack from the stage downwards, each placed from the one above: the bar at 72 + 340 +
// 14 = 426, the hint at 458, the actions at 458 + 66 + 4 = 528. A taller stage pushes all of them
// down.
constexpr float kActionsY = kBarHintY + kBarHintHeight + 4;
constexpr float kSkillHeight = 84.0f;
constexpr float kOddsHeight = 40.0f;
constexpr float kActionHeight = 120.0f;
constexpr float kActionGap = 20.0f;
// Three buttons and two gaps fill the view exactly: (820 - 40) / 3 = 260, so they start at 0, 280
// and 560.
constexpr float kActionWidth = (Event_Base::kWidth - 2 * kActionGap) / 3;
// Measured inside the Actions node, not the view. The odds under the buttons end at 96 + 120 + 4 +
// 40 = 260 there, which is 788 in the view and still within its height of 820.
constexpr float kActionRowY = kSkillHeight + 12;
constexpr float kSkillWidth = Event_Base::kWidth;
constexpr float kMarkWidth = 140.0f;
constexpr float kMarkHeight = 52.0f;
// The fighter speaks from beside its head: a smaller bubble hangs between the duellists and
// their point columns, its tail pointing back up at the speaker, since the stage has no room
// above the figures.
constexpr float kSpeechScale = 0.8f;
constexpr float kSpeechY = kBodyY + BattleAnim::kFigureY - 160.0f;
// With the tail near the bubble's left end, the node sits left of the stage so the bubble
// fills the gap between the columns and the tail lands by the fighter's head.
constexpr float kSpeechX = 420.0f;
constexpr float kSpeechNodeX = -60.0f;
// A decided duel hides the marks and the turn; when the bar drove a duellist off, the last
// word hangs in the top of the stage on his side, clear of the head still standing. Enemy
// beaten, its tail near its left end by the fighter's head; fighter beaten, over where he fell.
constexpr float kLastWordY = kBodyY + 8 + kSpeechScale * Popup_Dialogue::kReach;
constexpr float kWonWordX = 420.0f;
constexpr float kLostWordX = 264.0f;

TextStyle NumberStyle(float size, TextAlign align, Color color = palette::Ink) {
  TextStyle style = ViewBuilder::Style(size, FontFace::GothicBold, align, color);
  style.vertical_align = TextVerticalAlign::Middle;
  style.wrap = false;
  return style;
}

TextStyle NameStyle(float size, FontFace face = FontFace::SerifBold) {
  TextStyle style = ViewBuilder::LineStyle(size, face, TextAlign::Center);
  style.vertical_align = TextVerticalAlign::Middle;
  return style;
}

// The text begins at 60, past the icon that ends at 54, and stops 10 short of the right edge. The
// returned pointers belong to nodes under parent, so they last only as long as it does.
Event_Battle::PointMark Mark(GameObject& parent, const std::string& name, const Picture& icon, float x, float y) {
  GameObject& badge = ViewBuilder::Node(parent, name, x, y, kMarkWidth, kMarkHeight);
  badge.AddComponent<Panel>(Panel::Look::Inset);
  Image& image = ViewBuilder::Icon(badge, "Icon", "", palette::Ink, 10, 4, 44);
  image.SetPicture(icon);
  Label& text = ViewBuilder::Text(badge, "Value", "", NumberStyle(type_size::Body, TextAlign::Center), 60, 0,
                                  kMarkWidth - 70, kMarkHeight);
  return {&badge, &text};
}

// A value of zero or less hides the whole badge, so a mark on the stage means there is something
// to count.
void ShowMark(Event_Battle::PointMark& mark, int value) {
  mark.obj->SetActive(value > 0);
  mark.text->SetText(std::to_string(value));
}

// A picture drawn on an ink button takes the button's content colour.
Picture OnInk(Picture picture) {
  picture.tint = colors::White;
  return picture;
}

// Builds one action button and hands back the parts that change from turn to turn. The odds line
// hangs on parent rather than on the button, because it stands below the button's own area; hiding
// the Actions node hides both.
Event_Battle::ActionButton Action(GameObject& parent, const std::string& name, e_Language lid, const Picture& icon,
                                  float x) {
  GameObject& node = ViewBuilder::Node(parent, name, x, kActionRowY, kActionWidth, kActionHeight);
  Button& button = node.AddComponent<Button>(Button::Look::Ink);
  const Color content = button.ContentColor();
  Image& image = ViewBuilder::Icon(node, "Icon", "", content, 18, 24, 72);
  image.SetPicture(OnInk(icon));
  TextStyle caption = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold, TextAlign::Left, content);
  caption.vertical_align = TextVerticalAlign::Middle;
  ViewBuilder::LidText(node, "Label", lid, caption, 106, 10, kActionWidth - 122, 52);
  Label& stat = ViewBuilder::Text(node, "Stat", "", NumberStyle(type_size::Body, TextAlign::Left, content), 106, 62,
                                  84, 46);
  Label& passive = ViewBuilder::Text(node, "Passive", "", NumberStyle(type_size::Body, TextAlign::Left, palette::Brass),
                                     192, 62, kActionWidth - 200, 46);
  TextStyle odds = ViewBuilder::LineStyle(type_size::Small, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  odds.vertical_align = TextVerticalAlign::Middle;
  Label& odds_text = ViewBuilder::Text(parent, name + "Odds", "", odds, x, kActionRowY + kActionHeight + 4, kActionWidth,
                                       kOddsHeight);
  return {&button, &image, &stat, &passive, &odds_text};
}

std::string Plus(int value) { return TextFormat::Format(ConstField::FORMAT_PLUS, value); }

// The fighter's share of the score bar: half at an even score, full at the win margin.
float ScoreShare(const d_Battle& battle) {
  // Without a margin there is nothing to measure against, and the division below would be by zero,
  // so the bar rests in the middle. Otherwise the score runs from -max_point to max_point: with a
  // margin of 10, a score of 4 gives 14 / 20 = 0.7, and -10 gives 0.
  if (battle.max_point <= 0) return 0.5f;
  return static_cast<float>(battle.cur_point + battle.max_point) / (2.0f * static_cast<float>(battle.max_point));
}

// The bar runs to its new value rather than jumping.
void ShowScore(ProgressBar& bar, float share) {
  Tweener& tweener = Tweener::On(bar.gameObject());
  // An earlier run still under way would go on writing to the bar against the new one. The new run
  // starts from the value the bar shows now, so a cut run continues without a jump.
  tweener.CancelAll();
  tweener.Play<float>(bar.value(), share, TweenOptions{0.4, Ease::OutQuad}, [&bar](const float& v) { bar.SetValue(v); });
}

// Which duellist the bar drove off the stage, if either: a duel ended by the turn limit
// leaves both standing.
enum class Beaten { Neither, Fighter, Enemy };
Beaten BeatenSide(const d_Battle& battle) {
  // Reaching the margin exactly is enough: with max_point at 10, a score of -10 beats the fighter
  // and 10 beats the enemy, while 9 leaves both standing.
  if (battle.cur_point <= -battle.max_point) return Beaten::Fighter;
  if (battle.cur_point >= battle.max_point) return Beaten::Enemy;
  return Beaten::Neither;
}

// A duellist's figure for a class, drawn large.
SailorController* Figure(GameObject& place, e_ClassType type) {
  // The model is created under the given place on the stage. The result is null when there is no
  // model or it carries no SailorController, so callers have to check it before use.
  GameObject* view = ResourceHelper::LoadSailorModel(type, &place);
  SailorController* figure = view ? view->GetComponent<SailorController>() : nullptr;
  if (!figure) return nullptr;
  view->transform().scale = {BattleAnim::kFigureScale, BattleAnim::kFigureScale};
  return figure;
}

// A sailor in revolt takes the mutineer's drawing of his class.
void DressAsMutineer(SailorController& figure, e_ClassType type) {
  const Picture look = ResourceHelper::Load_EnemyFigure("Enemy_Mutineer_" + EnumName(type), type);
  // Each renderer of the figure takes the same picture. This has to come after the figure's
  // Initialize, as in setup_figures, so that the mutineer's look is the last one set.
  for (Image* part : figure.renderers) part->SetPicture(look);
}

}  // namespace

// Makes the widgets for all three stages up front, each stage under its own full-size node, so
// that Initialize can switch stages by activating nodes. Texts and pictures that depend on the
// duel are left empty here and filled by the setup methods.
void Event_Battle::BuildView(GameObject& view) {
  view.transform().size = {kWidth, kHeight};
  Event_Battle& battle = view.AddComponent<Event_Battle>();
  battle.BuildHeader(view);

  GameObject& choice = ViewBuilder::Node(view, "Choice", 0, 0, kWidth, kHeight);
  battle.obj_choice = &choice;
  battle.BuildCrewCards(choice, kCrewX, kCrewY);
  GameObject& foe = ViewBuilder::Node(choice, "Enemy", 0, kHeight - kFoeHeight, kFoeWidth, kFoeHeight);
  foe.AddComponent<Panel>(Panel::Look::Inset);
  ViewBuilder::Icon(foe, "Versus", "crossed-swords", palette::SignalRed, 16, (kFoeHeight - 48) / 2, 48);
  battle.image_enemy = &ViewBuilder::Icon(foe, "Picture", "", palette::SignalRed, 76, 10, kFoeHeight - 20);
  // The picture's place is square, and figures need not be; keeping the aspect stops them from
  // being stretched.
  battle.image_enemy->preserve_aspect = true;
  TextStyle foe_name = NameStyle(type_size::Small);
  foe_name.wrap = true;
  battle.text_enemy_name =
      &ViewBuilder::Text(foe, "Name", "", foe_name, 76 + kFoeHeight - 10, 8, kFoeWidth - kFoeHeight - 76, kFoeHeight - 16);

  GameObject& director = ViewBuilder::Node(view, "Director", 0, 0, kWidth, kHeight);
  battle.obj_director = &director;
  GameObject& player_card = ViewBuilder::Node(director, "PlayerCard", kPlayerCardX, kDirectorCardY, 0, 0);
  battle.card_player = &Item_Card::Build(player_card, kDirectorCardHeight);
  GameObject& enemy_card = ViewBuilder::Node(director, "EnemyCard", kEnemyCardX, kDirectorCardY, 0, 0);
  battle.card_enemy = &Item_Card::Build(enemy_card, kDirectorCardHeight);
  const float name_y = kDirectorCardY + kDirectorCardHeight + 8;
  // The name box is centred on the middle of the card, not on its left edge, so a name wider than
  // the card spreads evenly to both sides.
  const float player_name_x = kPlayerCardX + kDirectorCardWidth / 2 - kDirectorNameWidth / 2;
  const float enemy_name_x = kEnemyCardX + kDirectorCardWidth / 2 - kDirectorNameWidth / 2;
  TextStyle class_style = NameStyle(type_size::Small, FontFace::Serif);
  class_style.color = palette::FadedInk;
  battle.text_player_class = &ViewBuilder::Text(director, "PlayerClass", "", class_style, player_name_x, name_y,
                                                kDirectorNameWidth, 36);
  battle.text_player_name = &ViewBuilder::Text(director, "PlayerName", "", NameStyle(type_size::Heading), player_name_x,
                                               name_y + 36, kDirectorNameWidth, 52);
  battle.text_enemy_class = &ViewBuilder::Text(director, "EnemyClass", "", class_style, enemy_name_x, name_y,
                                               kDirectorNameWidth, 36);
  battle.text_enemy_title = &ViewBuilder::Text(director, "EnemyName", "", NameStyle(type_size::Heading), enemy_name_x,
                                               name_y + 36, kDirectorNameWidth, 52);
  ViewBuilder::Icon(director, "Versus", "crossed-swords", palette::SignalRed, kWidth / 2 - 80,
                    kDirectorCardY + kDirectorCardHeight / 2 - 80, 160);
  auto clip = std::make_shared<AnimationClip>("Director", false);
  // Tracks find their targets by node name, so "PlayerCard", "EnemyCard" and "Versus" have to
  // match the nodes made under director. The cards slide in from beyond either edge within 0.4
  // seconds.
  clip->AddTrack("PlayerCard", "position.x", {{0, -kDirectorCardWidth, Ease::OutCubic}, {0.4f, kPlayerCardX}});
  clip->AddTrack("EnemyCard", "position.x", {{0, kWidth, Ease::OutCubic}, {0.4f, kEnemyCardX}});
  for (const char* axis : {"scale.x", "scale.y"}) {
    // The second key holds the swords at zero size until 0.3 seconds, when the cards have nearly
    // arrived; from there they spring up to full size at 0.6.
    clip->AddTrack("Versus", axis, {{0, 0}, {0.3f, 0, Ease::OutBack}, {kDirectorTime, 1}});
  }
  // Kept beside the animator because play_director needs the clip's length to know how long to
  // wait.
  battle.clip_director = clip;
  battle.anim_director = &director.AddComponent<Animator>();
  battle.anim_director->AddState("Director", clip);
  GameObject& director_speech =
      ViewBuilder::Node(director, "Speech", kPlayerCardX + kDirectorCardWidth / 2, kDirectorCardY - 10, 0, 0);
  battle.dialogue_director = &Popup_Dialogue::Build(director_speech);
  // The swords have to grow from their middle, so the pivot moves there. The position then has to
  // name the middle as well: the icon was placed by its corner at 330, 348, and with a size of 160
  // its centre is 410, 428.
  director.FindChild("Versus")->transform().pivot = {0.5f, 0.5f};
  director.FindChild("Versus")->transform().position = {kWidth / 2, kDirectorCardY + kDirectorCardHeight / 2};

  GameObject& fight = ViewBuilder::Node(view, "Fight", 0, 0, kWidth, kHeight);
  battle.obj_fight = &fight;
  battle.battle_anim = &BattleAnim::Build(ViewBuilder::Node(fight, "Stage", 0, kBodyY, 0, 0));
  battle.player_att = Mark(fight, "PlayerAttack", ResourceHelper::Load_CombatIcon("Attack"), 16, kBodyY + 12);
  battle.player_def = Mark(fight, "PlayerDefence", ResourceHelper::Load_CombatIcon("Block"), 16, kBodyY + 72);
  battle.player_bleed = Mark(fight, "PlayerBleed", ResourceHelper::Load_CombatIcon("Bleed"), 16, kBodyY + 132);
  // The enemy's marks mirror the player's: 820 - 16 - 140 = 664 leaves the same 16 units at the
  // right edge.
  const float right = kWidth - 16 - kMarkWidth;
  battle.enemy_att = Mark(fight, "EnemyAttack", ResourceHelper::Load_CombatIcon("Attack"), right, kBodyY + 12);
  battle.enemy_def = Mark(fight, "EnemyDefence", ResourceHelper::Load_CombatIcon("Block"), right, kBodyY + 72);
  battle.enemy_bleed = Mark(fight, "EnemyBleed", ResourceHelper::Load_CombatIcon("Bleed"), right, kBodyY + 132);
  battle.player_bleed.text->SetColor(palette::SignalRed);
  battle.enemy_bleed.text->SetColor(palette::SignalRed);

  GameObject& turn = ViewBuilder::Node(fight, "Turn", kWidth / 2 - 100, kBodyY + 12, 200, kMarkHeight);
  turn.AddComponent<Panel>(Panel::Look::Inset);
  ViewBuilder::Icon(turn, "Icon", "hourglass", palette::Ink, 12, 6, 40);
  battle.text_turn = &ViewBuilder::Text(turn, "Value", "", NumberStyle(type_size::Body, TextAlign::Center), 56, 0, 132,
                                        kMarkHeight);
  battle.obj_turn = &turn;

  // Starts at one half, the share of an even score, so the first run of the bar begins from the
  // middle.
  battle.slider_point = &ViewBuilder::Node(fight, "Score", 120, kBarY, kWidth - 240, 28)
                             .AddComponent<ProgressBar>(0.5f, palette::Sea);
  ViewBuilder::Block(fight, "ScoreMiddle", kWidth / 2 - 2, kBarY - 6, 4, 40, palette::Brass);
  ViewBuilder::Icon(fight, "ScorePlayer", "shield", palette::Sea, 64, kBarY - 8, 44);
  ViewBuilder::Icon(fight, "ScoreEnemy", "shield", palette::SignalRed, kWidth - 108, kBarY - 8, 44);
  TextStyle hint = ViewBuilder::Style(type_size::Small, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  hint.vertical_align = TextVerticalAlign::Middle;
  battle.text_bar_hint = &ViewBuilder::Text(fight, "BarHint", "", hint, 0, kBarHintY, kWidth, kBarHintHeight);

  GameObject& actions = ViewBuilder::Node(fight, "Actions", 0, kActionsY, kWidth, kHeight - kActionsY);
  battle.obj_actions = &actions;
  GameObject& skill = ViewBuilder::Node(actions, "Skill", 0, 0, kSkillWidth, kSkillHeight);
  skill.AddComponent<Panel>(Panel::Look::Inset);
  battle.obj_skill = &skill;
  battle.image_skill_icon = &ViewBuilder::Icon(skill, "Icon", "", palette::Ink, 16, 10, 72);
  TextStyle skill_name = NameStyle(type_size::Body);
  skill_name.align = TextAlign::Left;
  battle.text_skill_name = &ViewBuilder::Text(skill, "Name", "", skill_name, 104, 4, 340, 44);
  battle.text_skill_charge = &ViewBuilder::Text(skill, "Charge", "", NumberStyle(type_size::Small, TextAlign::Left), 104,
                                                52, 80, 32);
  battle.slider_skill = &ViewBuilder::Node(skill, "Bar", 184, 56, 260, 24).AddComponent<ProgressBar>(0.0f, palette::Brass);
  battle.text_drunken = &ViewBuilder::Text(skill, "Drunken", "", NumberStyle(type_size::Small, TextAlign::Left, palette::Brass),
                                           460, 4, kSkillWidth - 476, 40);
  battle.btn_attack = Action(actions, "Attack", e_Language::Attack, ResourceHelper::Load_CombatIcon("Attack"), 0);
  battle.btn_defence =
      Action(actions, "Defence", e_Language::Deffence, ResourceHelper::Load_CombatIcon("Block"), kActionWidth + kActionGap);
  battle.btn_skill = Action(actions, "SkillButton", e_Language::Skill, ResourceHelper::Load_CombatIcon("Evade"),
                            2 * (kActionWidth + kActionGap));
  // The handlers hold a reference to the component on view, and the buttons stand under that same
  // view, so the two belong together for their whole life.
  battle.btn_attack.button->onClick = [&battle] { battle.OnClick_Attack(); };
  battle.btn_defence.button->onClick = [&battle] { battle.OnClick_Defence(); };
  battle.btn_skill.button->onClick = [&battle] { battle.OnClick_Skill(); };

  // The result row takes the place of the actions, so the two must not be active together;
  // setup_panel and setup_result each show one and hide the other.
  GameObject& result = ViewBuilder::Node(fight, "Result", 0, kActionsY + 8, kWidth, Item_Log::kRowHeight);
  battle.item_log = &Item_Log::Build(result, kWidth);
  battle.obj_result = &result;

  // The bubble gets a node of its own because play_turn moves that node between the place for
  // ordinary speech and the place for the last word, and the scale set here applies in both.
  GameObject& speech = ViewBuilder::Node(fight, "Speech", kSpeechNodeX, kSpeechY, 0, 0);
  speech.transform().scale = {kSpeechScale, kSpeechScale};
  battle.dialogue_battle = &Popup_Dialogue::Build(speech);
}

// Shows the view for the event's present state, and runs again on later refreshes, also while a
// routine is waiting. So nothing here may assume a first call: the setup methods check their flags
// before they build or start anything.
void Event_Battle::Initialize(EventViewHost& host, d_Event& event) {
  Bind(host, event);
  BindCheckButtons([this] { remove_figures(); });
  ShowHeader();
  const eEventState state = event.state;
  // The introduction plays to its end although the duel has begun underneath it.
  const bool directing = state == eEventState::Director || is_director_playing;
  // The introduction shuts out the fight even when the state is already Ongoing. Battle() is
  // tested here because setup_fight and setup_result use it without a check of their own.
  const bool fighting = !directing && Battle() &&
                        (state == eEventState::Ongoing || state == eEventState::Result || state == eEventState::Delay);
  obj_choice->SetActive(state == eEventState::ChoiceSailor);
  obj_director->SetActive(directing);
  obj_fight->SetActive(fighting);
  if (state == eEventState::ChoiceSailor) setup_choice();
  if (directing) setup_director();
  if (fighting) setup_fight();
}

// Points into the event's optional, so the pointer is good only while that duel record exists. The
// routines therefore ask again after a wait or an action instead of relying on an old pointer.
d_Battle* Event_Battle::Battle() const { return data_event->data_battle ? &*data_event->data_battle : nullptr; }

d_Sailor* Event_Battle::Fighter() const { return Story().data_sail.select_sailor(); }

// Null for any choice other than a revolt duel; callers use that to tell a rebel from an ordinary
// enemy.
d_Sailor* Event_Battle::Rebel() const {
  return data_event->Cur_ChoiceType() == e_ChoiceType::RevoltDuel ? Story().data_sail.rebellion_sailor() : nullptr;
}

const l_Enemy* Event_Battle::Enemy() const {
  // A duel under way keeps the enemy it was started with. Only without one is the enemy worked out
  // from the choice, which is what the choosing stage shows; with neither a duel enemy nor a
  // choice the result is null.
  if (const d_Battle* battle = Battle(); battle && battle->t_enemy) return battle->t_enemy;
  if (!t_choice) return nullptr;
  return &DataCalculator::Calc_BattleEnemy(*t_choice, Rebel());
}

// Figures left from an earlier duel go first, so that the next fight builds them for the sailor
// chosen now.
void Event_Battle::setup_choice() {
  remove_figures();
  ShowCrewCards(false, e_EffectType::Strength, e_EffectType::Fortitude, e_EffectType::Combat);
  const l_Enemy* enemy = Enemy();
  const d_Sailor* rebel = Rebel();
  // The foe is shown as the figure he fights as, not as his icon.
  image_enemy->SetPicture(enemy   ? ResourceHelper::Load_EnemyFigure(enemy->EnemyAsset(), enemy->EnemyClassType())
                          : rebel ? ResourceHelper::Load_ClassFigure(rebel->Type())
                                  : Picture{});
  // The icon was built in SignalRed, which suits a symbol; white lets the figure keep its own
  // colours.
  image_enemy->color = colors::White;
  if (rebel) {
    text_enemy_name->SetText(rebel->name);
  } else {
    text_enemy_name->SetText(enemy ? l_Language::GetLanguage(enemy->EnemyNameLID()) : "");
  }
}

void Event_Battle::setup_director() {
  remove_figures();
  d_Sailor* fighter = Fighter();
  // Without a chosen fighter the introduction does not start, so the flag stays down and a later
  // refresh can try again.
  if (!fighter) return;
  card_player->Initialize(false, fighter);
  const l_Class* fighter_class = fighter->GetClassType();
  text_player_class->SetText(fighter_class ? l_Language::GetLanguage(fighter_class->ClassNameLID()) : "");
  text_player_name->SetText(fighter->name);
  if (d_Sailor* rebel = Rebel()) {
    card_enemy->Initialize(false, rebel);
    const l_Class* rebel_class = rebel->GetClassType();
    text_enemy_class->gameObject().SetActive(true);
    text_enemy_class->SetText(rebel_class ? l_Language::GetLanguage(rebel_class->ClassNameLID()) : "");
    text_enemy_title->SetText(rebel->name);
  } else if (const l_Enemy* enemy = Enemy()) {
    card_enemy->Initialize_Enemy(*enemy);
    // An enemy from the table shows no class line. The rebel's branch switches the line on again,
    // since the same label serves both.
    text_enemy_class->gameObject().SetActive(false);
    text_enemy_title->SetText(l_Language::GetLanguage(enemy->EnemyNameLID()));
  }
  // A refresh during the introduction fills the cards again but goes no further, so the duel is
  // not begun a second time.
  if (is_director_playing) return;
  // The flag goes up before the duel is started: once the state turns to Ongoing, it alone keeps
  // Initialize on the introduction.
  is_director_playing = true;
  InGameManager::I()->StartEventBattle();
  StartRoutine(play_director());
}

// Plays the cards' entrance, lets the fighter speak, then hands over to the fight through a
// refresh. The words wait for the clip so that the bubble appears beside a card that has stopped
// moving.
Routine Event_Battle::play_director() {
  anim_director->Play("Director");
  co_await WaitSeconds{clip_director->Length()};
  if (const d_Sailor* fighter = Fighter()) {
    dialogue_director->Initialize(true, 0.0f, e_DialogueTrigerType::BattleStart, *fighter);
  }
  // Both waits have to pass: the pause gives the cards at least 1.5 seconds after the entrance,
  // and the second wait lasts as long as the speech needs.
  co_await WaitSeconds{1.5};
  co_await WaitUntil{[this] { return dialogue_director->Is_Finish; }};
  // Has to fall before Refresh, or Initialize would take the introduction as still running and
  // show it again.
  is_director_playing = false;
  popup->Refresh();
}

void Event_Battle::setup_fight() {
  d_Battle& battle = *Battle();
  // The background is chosen once for the view and stays through all turns, even if the weather
  // would give another picture later.
  if (!is_background_set) {
    is_background_set = true;
    if (const d_Ship* ship = Story().Cur_Ship()) {
      const Picture background = ResourceHelper::Load_BattleBackground(*ship, Story().data_sail.data_weather.Is_Clean());
      // The same picture is used twice, as a faint shade over the background at 0.16 and as the
      // ship's look at 0.35, so the figures in front stand out.
      ViewBuilder::SetShade(*battle_anim->image_background, background.tint.WithAlpha(0.16f));
      Picture ship_look = background;
      ship_look.tint = background.tint.WithAlpha(0.35f);
      battle_anim->image_background_icon->SetPicture(ship_look);
    }
  }
  setup_figures(battle);
  // Result and Delay both show the decided duel. Only an Ongoing duel gets the action panel and
  // may need resuming.
  if (data_event->state != eEventState::Ongoing) {
    setup_result();
    return;
  }
  setup_panel(battle);
  // With no turn playing, an Ongoing duel should be waiting for the player. If it is finished or
  // its die asks for a reroll, the turn was cut off before its routine ended, and play_resume
  // completes it. The flag goes up first so that another refresh does not start a second one.
  if ((battle.Is_Finished() || battle.Is_Reroll()) && !is_playing) {
    is_playing = true;
    StartRoutine(play_resume());
  }
}

Routine Event_Battle::play_resume() {
  // Lets the Initialize that started this routine run to its end first; ending the duel and
  // refreshing from inside it would show the view anew while it is half set up.
  co_await NextFrame();
  d_Battle* battle = Battle();
  // A frame has passed, so the duel may be gone or decided by now; then only the flag has to be
  // released.
  if (!battle || data_event->state != eEventState::Ongoing) {
    is_playing = false;
    co_return;
  }
  // The score was already settled but the event had not been told. The refresh that follows finds
  // the state moved on and shows the result.
  if (battle->Is_Finished()) {
    InGameManager::I()->EndEventBattle();
    is_playing = false;
    popup->Refresh();
    co_return;
  }
  // The voided turn is taken again with the same action. It is copied out before
  // ActionEventBattle, which works on the battle record it comes from.
  const eBattleBehavior behavior = battle->player_behavior;
  battle_anim->ResetStage();
  InGameManager::I()->ActionEventBattle(behavior);
  is_playing = false;
  StartRoutine(play_turn(behavior));
}

void Event_Battle::setup_figures(const d_Battle& battle) {
  // Figures are built once per duel and kept over refreshes, because they carry their animation
  // state from turn to turn. remove_figures lowers the flag again.
  if (!is_figure_set) {
    is_figure_set = true;
    if (const d_Sailor* fighter = Fighter()) {
      figure_player = Figure(*battle_anim->tran_player, fighter->Type());
      if (figure_player) {
        figure_player->Initialize(*fighter, false);
      }
    }
    const d_Sailor* rebel = Rebel();
    // The rebel's own class comes before the enemy record's; the class picks the model, and the
    // branch below fills it from the same source.
    const e_ClassType type = rebel ? rebel->Type() : battle.t_enemy ? battle.t_enemy->EnemyClassType() : e_ClassType{};
    figure_enemy = Figure(*battle_anim->tran_enemy, type);
    if (figure_enemy) {
      if (rebel) {
        figure_enemy->Initialize(*rebel, true);
        DressAsMutineer(*figure_enemy, type);
      } else if (battle.t_enemy) {
        figure_enemy->Initialize(*battle.t_enemy, true);
      }
    }
  }
  battle_anim->player = figure_player;
  battle_anim->enemy = figure_enemy;
  // During a turn the stage drives the figures, and a Ready trigger from a refresh would break
  // into their blows.
  if (is_playing) return;
  for (SailorController* figure : {figure_player, figure_enemy}) {
    // Only a figure in another state is sent back to Ready, so one already resting does not start
    // its animation over.
    if (figure && figure->anim && figure->anim->CurrentState() != "Ready") figure->SetTrigger(HashField::Ready);
  }
  if (!battle.Is_Finished()) return;
  const Beaten beaten = BeatenSide(battle);
  // A duel ended by the turn limit gives Neither, and both figures stay.
  if (beaten == Beaten::Fighter) StartRoutine(play_defeat(figure_player));
  if (beaten == Beaten::Enemy) StartRoutine(play_defeat(figure_enemy));
}

Routine Event_Battle::play_defeat(SailorController* loser) {
  if (!loser || !loser->gameObject().activeSelf()) co_return;
  // The figure leaves the member before the first wait. A refresh during the fade then passes null
  // and ends at the check above, and remove_figures cannot destroy the same figure twice.
  // is_figure_set stays up, so the loser is not built again.
  if (loser == figure_player) figure_player = nullptr;
  if (loser == figure_enemy) figure_enemy = nullptr;
  loser->SetTrigger(HashField::Down);
  GameObject& gone = loser->gameObject();
  Motion::FadeTo(gone, 0.0f, TweenOptions{0.4, Ease::InQuad});
  // Slightly longer than the fade of 0.4 seconds, so the figure is fully gone from sight before it
  // is destroyed.
  co_await WaitSeconds{0.45};
  gone.SetActive(false);
  gone.world().Destroy(gone);
}

// Fills the panel for the player's next decision: the enemy's coming points, the score, the
// skill's charge and what each action offers. It also runs when a refresh comes during a turn; the
// checks on is_playing keep that from disturbing what play_turn shows.
void Event_Battle::setup_panel(const d_Battle& battle) {
  obj_result->SetActive(false);
  obj_actions->SetActive(true);
  obj_turn->SetActive(true);
  ShowMark(enemy_att, battle.enemy_next_att_point);
  ShowMark(enemy_def, battle.enemy_next_def_point);
  // The bleed marks cross over: the one on the player's side shows the enemy's bleed value, and
  // the one on the enemy's side shows the player's.
  ShowMark(player_bleed, battle.enemy_next_bleed_point);
  ShowMark(enemy_bleed, battle.player_bleed_point);
  // The player's own points are known only once an action is taken. play_turn shows them, and they
  // are cleared here when the next decision begins.
  if (!is_playing) {
    player_att.obj->SetActive(false);
    player_def.obj->SetActive(false);
  }
  text_turn->SetText(TextFormat::Format(ConstField::FORMAT_COUNT_2, battle.cur_turn, battle.max_turn));
  // During a turn the record already holds the new score; moving the bar now would tell the
  // outcome before the blows land.
  if (!is_playing) ShowScore(*slider_point, ScoreShare(battle));

  const l_DuelSkills* active = battle.t_active_skill;
  obj_skill->SetActive(active != nullptr);
  if (active) {
    image_skill_icon->SetPicture(ResourceHelper::Load_CombatIcon(active->SkillIcon()));
    btn_skill.image_icon->SetPicture(OnInk(ResourceHelper::Load_CombatIcon(active->SkillIcon())));
    text_skill_name->SetText(l_Language::GetLanguage(active->SkillNameLID()));
    const int needed = active->TP();
    // The count stops at the cost: 5 points towards a skill that needs 3 read as 3 of 3. A cost of
    // zero or less shows a full bar, which also avoids dividing by zero.
    text_skill_charge->SetText(TextFormat::Format(ConstField::FORMAT_COUNT_2, std::min(battle.player_tp, needed), needed));
    slider_skill->SetValue(needed > 0 ? static_cast<float>(battle.player_tp) / static_cast<float>(needed) : 1.0f);
    const d_Sailor* fighter = Fighter();
    // The bonus is shown only when everything it needs is there: an attacking active skill, a
    // passive skill with the drunken bonus, and a fighter who is drunk.
    const bool drunk_bonus = active->Have_Type(e_SkillEffectType::Attack) && battle.t_passive_skill &&
                             battle.t_passive_skill->Have_Type(e_SkillEffectType::DrunkenBonus) && fighter &&
                             fighter->Have_Debuff(e_BuffType::Drunken);
    text_drunken->SetText(
        drunk_bonus ? Plus(DataCalculator::Calc_SkillPoint(e_SkillEffectType::DrunkenBonus, battle.t_passive_skill)) : "");
  }
  // The buttons rest while a turn plays out.
  btn_attack.button->SetInteractable(!is_playing);
  btn_defence.button->SetInteractable(!is_playing);
  // The same two conditions are tested again in callback_action, so the button and the handler
  // agree on when the skill can be used.
  btn_skill.button->SetInteractable(!is_playing && battle.Enable_Skill());
  // The skill button has the same layout as the other two but no stat or passive number to show,
  // so both fields are emptied.
  btn_skill.text_stat->SetText("");
  btn_skill.text_passive->SetText("");

  const d_Sailor* fighter = Fighter();
  // Both figures share combat and differ in the other stat: with fortitude 3, strength 4 and
  // combat 2, defence shows 5 and attack 6.
  btn_defence.text_stat->SetText(Plus(battle.player_fortitude + battle.player_combat));
  btn_attack.text_stat->SetText(Plus(battle.player_strength + battle.player_combat));
  const int defence_bonus =
      fighter ? DataCalculator::Calc_PlayerPassive_Point(eBattleBehavior::Defence, *fighter, battle, 0) : 0;
  const int attack_bonus = fighter ? DataCalculator::Calc_PlayerPassive_Point(eBattleBehavior::Attack, *fighter, battle, 0) : 0;
  // A bonus of zero or less leaves the field empty instead of showing a plus with nothing behind
  // it.
  btn_defence.text_passive->SetText(defence_bonus > 0 ? Plus(defence_bonus) : "");
  btn_attack.text_passive->SetText(attack_bonus > 0 ? Plus(attack_bonus) : "");
  ShowBarHint(l_Language::GetLanguage(e_Language::Duel_BarHint), palette::FadedInk);
  ShowOdds(btn_attack, eBattleBehavior::Attack, battle);
  ShowOdds(btn_defence, eBattleBehavior::Defence, battle);
  ShowOdds(btn_skill, eBattleBehavior::Skill, battle);
}

void Event_Battle::ShowBarHint(const std::string& text, Color color) {
  text_bar_hint->SetText(text);
  text_bar_hint->SetColor(color);
}

void Event_Battle::ShowOdds(ActionButton& action, eBattleBehavior behaviour, const d_Battle& battle) {
  const d_Sailor* fighter = Fighter();
  const DuelPreview::Odds odds =
      fighter ? DuelPreview::Of(behaviour, *fighter, battle) : DuelPreview::Odds{};
  // When the preview has no odds for this action the line is emptied, so numbers from an earlier
  // turn do not stay under the button.
  action.text_odds->SetText(odds.available ? TextFormat::Format(l_Language::GetLanguage(e_Language::Duel_Odds),
                                                                odds.gain_percent, odds.loss_percent)
                                           : "");
}

void Event_Battle::ShowEnding(const d_Battle& battle) {
  // An ending on turns names the final score, because the bar stops short of its end and the
  // margin was never reached; an ending by margin needs no number.
  switch (DuelPreview::EndingOf(battle)) {
    case DuelPreview::Ending::Ongoing: ShowBarHint("", palette::FadedInk); return;
    case DuelPreview::Ending::WonByMargin:
      ShowBarHint(l_Language::GetLanguage(e_Language::Duel_WonByMargin), palette::Moss);
      return;
    case DuelPreview::Ending::WonOnTurns:
      ShowBarHint(TextFormat::Format(l_Language::GetLanguage(e_Language::Duel_WonOnTurns), battle.cur_point),
                  palette::Moss);
      return;
    case DuelPreview::Ending::LostByMargin:
      ShowBarHint(l_Language::GetLanguage(e_Language::Duel_LostByMargin), palette::SignalRed);
      return;
    case DuelPreview::Ending::LostOnTurns:
      ShowBarHint(TextFormat::Format(l_Language::GetLanguage(e_Language::Duel_LostOnTurns), battle.cur_point),
                  palette::SignalRed);
      return;
  }
}

// Shows a decided duel, and can run more than once for the same one. It sets the bar itself
// because the panel, which does so between turns, is not used here.
void Event_Battle::setup_result() {
  const d_Battle& battle = *Battle();
  for (PointMark* mark : {&enemy_att, &enemy_def, &player_bleed, &enemy_bleed, &player_att, &player_def}) {
    mark->obj->SetActive(false);
  }
  obj_turn->SetActive(false);
  obj_actions->SetActive(false);
  ShowScore(*slider_point, ScoreShare(battle));
  ShowEnding(battle);
  obj_result->SetActive(true);
  // The log line is made from the choice, so without one the result row keeps its former content.
  if (t_choice) {
    item_log->Initialize(
        d_Log::Create_Battle(*t_choice, data_event->select_sailor_index, data_event->revolt_sailor_index, battle.Is_Win()));
  }
}

// Clears the stage for another duel: destroys both figures, drops the stage's pointers to them and
// lowers is_figure_set so that setup_figures builds anew. It runs before choosing, before the
// introduction and when Right leaves the event, and does no harm when no figures stand.
void Event_Battle::remove_figures() {
  for (SailorController* figure : {figure_player, figure_enemy}) {
    if (figure) figure->gameObject().world().Destroy(figure->gameObject());
  }
  figure_player = nullptr;
  figure_enemy = nullptr;
  is_figure_set = false;
  battle_anim->player = nullptr;
  battle_anim->enemy = nullptr;
}

void Event_Battle::OnClick_Attack() { callback_action(eBattleBehavior::Attack); }
void Event_Battle::OnClick_Defence() { callback_action(eBattleBehavior::Defence); }
void Event_Battle::OnClick_Skill() { callback_action(eBattleBehavior::Skill); }

// The common way in for the three buttons. The guards refuse a press during a turn, after the end
// or outside the Ongoing state. The action is carried out at once, and play_turn then only has to
// show what came of it.
void Event_Battle::callback_action(eBattleBehavior behavior) {
  d_Battle* battle = Battle();
  if (is_playing || !battle || battle->Is_Finished() || data_event->state != eEventState::Ongoing) return;
  if (behavior == eBattleBehavior::Skill && !battle->Enable_Skill()) return;
  InGameManager::I()->ActionEventBattle(behavior);
  StartRoutine(play_turn(behavior));
}

// Plays one turn that has already been worked out: dice, points, blows, speech, and then the end
// of the duel or the next decision. is_playing stays up throughout, and each early way out has to
// lower it, or the buttons would stay locked.
Routine Event_Battle::play_turn(eBattleBehavior behavior) {
  is_playing = true;
  for (ActionButton* action : {&btn_attack, &btn_defence, &btn_skill}) action->button->SetInteractable(false);
  dialogue_battle->Hide();
  d_Battle* battle = Battle();
  if (!battle) {
    is_playing = false;
    co_return;
  }
  // A skill uses no die, so it skips the loop. For the other actions one pass shows one die: if
  // the first voids the turn and the second does not, the popup opens twice and the loop ends
  // after the second.
  while (behavior != eBattleBehavior::Skill) {
    const d_Sailor* fighter = Fighter();
    DiceRoll roll;
    roll.dice = battle->dice_point;
    roll.reroll = battle->Is_Reroll();
    roll.morale_level = fighter ? fighter->GetMoraleLevel() : 0;
    roll.morale = battle->player_morale_point;
    roll.all_dice = battle->player_all_dice_point;
    roll.passive = battle->player_passive_point;
    co_await popup->Play_Dice(roll);
    // The popup may have stayed open for long, so the duel is looked up again. If it is gone, the
    // loop ends and the check after it leaves the turn.
    battle = Battle();
    if (!battle || !battle->Is_Reroll()) break;
    // The die voided the turn: the same action is taken again with a new die.
    InGameManager::I()->ActionEventBattle(behavior);
    battle = Battle();
  }
  if (!battle) {
    is_playing = false;
    co_return;
  }
  ShowMark(player_att, battle->player_att_point);
  ShowMark(player_def, battle->player_def_point);
  // Gives the player time to read the points before the fighters move.
  co_await WaitSeconds{point_time};

  battle_anim->Play(*battle);
  // The bar sets off together with the blows, not with the dice, so that score and fight tell the
  // same story.
  ShowScore(*slider_point, ScoreShare(*battle));
  // Is_Finish is true while the stage rests, so this wait depends on Play being called first and
  // lowering it.
  co_await WaitUntil{[this] { return battle_anim->Is_Finish; }};

  if (const d_Sailor* fighter = Fighter()) {
    GameObject& speech = *dialogue_battle->gameObject().parent();
    // The last word of a duel may have moved the bubble, so the ordinary place beside the
    // fighter's head is set again each turn.
    speech.transform().position = {kSpeechNodeX, kSpeechY};
    if (!battle->Is_Finished()) {
      // The sign of damage tells who was pushed: above zero the fighter speaks as the one pushing,
      // below zero as the one pushed. At exactly zero he says nothing.
      if (battle->damage > 0) dialogue_battle->Initialize(false, kSpeechX, e_DialogueTrigerType::Push, *fighter);
      if (battle->damage < 0) dialogue_battle->Initialize(false, kSpeechX, e_DialogueTrigerType::BePush, *fighter);
    } else {
      const e_DialogueTrigerType trigger = battle->Is_Win() ? e_DialogueTrigerType::Win : e_DialogueTrigerType::Lose;
      const Beaten beaten = BeatenSide(*battle);
      // With both still standing there is no gap on the stage to use, so the word stays in the
      // ordinary place beside the fighter.
      if (beaten == Beaten::Neither) {
        dialogue_battle->Initialize(false, kSpeechX, trigger, *fighter);
      } else {
        speech.transform().position = {0.0f, kLastWordY};
        dialogue_battle->Initialize(true, beaten == Beaten::Enemy ? kWonWordX : kLostWordX, trigger, *fighter);
      }
    }
  }
  // The last blow decides the check once its animation has played.
  if (battle->Is_Finished() && data_event->state == eEventState::Ongoing) InGameManager::I()->EndEventBattle();
  // Lowered before Refresh, because setup_figures returns early while it is up: a beaten figure
  // would not be driven off, and after an ordinary turn the buttons would stay locked.
  is_playing = false;
  popup->Refresh();
}

}  // namespace tidebook
