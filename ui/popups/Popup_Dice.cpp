/*
 * Shows one die roll and the bonuses that join it, as a short timed scene whose numbers are handed
 * in already settled. Play stores those numbers, hides the bonus rows, gives the faces their
 * pictures and starts play_roll, which tumbles the faces, lands the die, calls ShowRows and raises
 * Is_Finish at the very end. The popup does not close itself: Popup_Event::Play_Dice polls
 * Is_Finish and then calls OnClose. BuildView has to run before Play, since Play and the routine
 * use the nodes it stores in the popup.
 */
#include "ui/popups/Popup_Dice.h"

#include <algorithm>
#include <string>

#include "engine/anim/Easing.h"
#include "engine/anim/Tweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "frame/GameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/utility/GameUtility.h"
#include "tables/e_SkillEffectType.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_Language.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/Translation.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

constexpr float kWidth = 760.0f;
constexpr float kHeight = 760.0f;
constexpr float kFace = 220.0f;
constexpr float kRowY = 400.0f;
// With a gap of 12 the three rows start at 400, 476 and 552, so the last ends at 616, inside the
// card's 760.
constexpr float kRowHeight = 64.0f;

GameObject& Row(GameObject& card, const char* name, float y) {
  return ViewBuilder::Node(card, name, 80, y, kWidth - 160, kRowHeight);
}

// x and w count from the row's left edge, not the card's; the row is 600 wide, so a right-aligned
// value must end at 600, as 300 + 300 or 400 + 200 do.
Label& RowText(GameObject& row, const char* name, TextAlign align, FontFace face, float x, float w) {
  TextStyle style = ViewBuilder::LineStyle(type_size::Body, face, align);
  style.vertical_align = TextVerticalAlign::Middle;
  return ViewBuilder::Text(row, name, "", style, x, 0, w, kRowHeight);
}

}  // namespace

void Popup_Dice::BuildView(GameObject& view) {
  Popup_Dice& popup = view.AddComponent<Popup_Dice>();
  // The die is thrown onto the log sheet it decides, the deck still in sight.
  GameObject& card = popup.BuildLogCard(kWidth, kHeight);
  // The tumbling faces and the final one lie on the same square inside this node, so play_roll has
  // to keep all but one hidden at a time.
  GameObject& roll = ViewBuilder::Node(card, "Roll", (kWidth - kFace) / 2, 90, kFace, kFace);
  popup.anim = &roll;
  for (int i = 0; i < kSpinFaces; ++i) {
    popup.image_slot[i] = &ViewBuilder::Icon(roll, "Spin" + std::to_string(i), "", palette::Ink, 0, 0, kFace);
  }
  popup.image_finish = &ViewBuilder::Icon(roll, "Finish", "", palette::Ink, 0, 0, kFace);

  GameObject& reroll = Row(card, "Reroll", kRowY);
  Label& reroll_text = RowText(reroll, "Name", TextAlign::Center, FontFace::SerifBold, 0, kWidth - 160);
  reroll_text.gameObject().AddComponent<Translation>(e_Language::Dice_Reroll);
  reroll_text.SetColor(palette::Brass);
  popup.obj_reroll = &reroll;

  // Shares its place with the reroll row. That works because ShowRows returns early on a reroll
  // and so never shows both.
  GameObject& morale = Row(card, "Morale", kRowY);
  popup.image_morale = &ViewBuilder::Icon(morale, "Icon", "", palette::Ink, 0, 4, 56);
  popup.text_morale_value = &RowText(morale, "Value", TextAlign::Right, FontFace::GothicBold, 300, kWidth - 460);
  popup.obj_morale = &morale;

  GameObject& all_dice = Row(card, "AllDice", kRowY + kRowHeight + 12);
  popup.text_all_dice_name = &RowText(all_dice, "Name", TextAlign::Left, FontFace::Serif, 0, 400);
  popup.text_all_dice_name->gameObject().AddComponent<Translation>(e_Language::All_Dice);
  popup.text_all_dice_value = &RowText(all_dice, "Value", TextAlign::Right, FontFace::GothicBold, 400, kWidth - 560);
  popup.obj_all_dice = &all_dice;

  // The row's place is fixed: when the all-dice row is hidden, this one does not move up into the
  // gap.
  GameObject& passive = Row(card, "Passive", kRowY + 2 * (kRowHeight + 12));
  popup.text_passive_name = &RowText(passive, "Name", TextAlign::Left, FontFace::Serif, 0, 400);
  popup.text_passive_value = &RowText(passive, "Value", TextAlign::Right, FontFace::GothicBold, 400, kWidth - 560);
  popup.obj_passive = &passive;
}

void Popup_Dice::OnEnable() {
  Popup_Base::OnEnable();
  UIManager::I()->LockOn();
}

// The book may be torn down before its last popup: the lock then goes with it.
void Popup_Dice::OnDisable() {
  if (UIManager::ExistInstance()) UIManager::I()->LockOff();
  Popup_Base::OnDisable();
}

void Popup_Dice::OnDestroy() {
  if (UIManager::ExistInstance()) UIManager::I()->LockOff();
  Popup_Base::OnDestroy();
}

void Popup_Dice::Play(std::int32_t dice_value, bool reroll, std::int32_t level, std::int32_t morale_value,
                      std::int32_t all_dice_value, std::int32_t passive_value) {
  dice = dice_value;
  is_reroll = reroll;
  morale_level = level;
  morale = morale_value;
  all_dice = all_dice_value;
  passive = passive_value;
  // Has to be false before the routine starts, because the caller polls it to learn when the popup
  // may be closed.
  Is_Finish = false;
  obj_reroll->SetActive(false);
  obj_morale->SetActive(false);
  obj_all_dice->SetActive(false);
  obj_passive->SetActive(false);
  // The clamp keeps the index inside tex_dice for a value off the die: 0 shows face one (index 0)
  // and 9 shows face six (index 5).
  auto face_of = [this](std::int32_t value) {
    return ResourceHelper::Load_Art(tex_dice[static_cast<std::size_t>(std::clamp(value, 1, 6) - 1)]);
  };
  // These random faces are only for show; the result is the dice value passed in, painted on
  // image_finish.
  for (Image* face : image_slot) face->SetPicture(face_of(GameUtility::RandomDice()));
  image_finish->SetPicture(face_of(dice));
  // A play_roll still running from an earlier call would go on switching the same faces and could
  // raise Is_Finish before the new roll has landed.
  StopAllRoutines();
  StartRoutine(play_roll());
}

// Five spin faces and the landing share kRollSeconds equally: 1.0 / (5 + 1) is about 0.17 s each.
// With finish_wait_time added, Is_Finish comes about 1.5 s after the start.
Routine Popup_Dice::play_roll() {
  // The faces tumble one after another, each for an equal share of the roll, then the die lands.
  const float share = kRollSeconds / (kSpinFaces + 1);
  // A roll that ended earlier leaves its final face showing, and one that was stopped can leave a
  // spin face on, so the roll starts with them all hidden.
  image_finish->gameObject().SetActive(false);
  for (Image* face : image_slot) face->gameObject().SetActive(false);
  for (Image* face : image_slot) {
    face->gameObject().SetActive(true);
    // The swing lasts exactly as long as the wait below, so the face is hidden as its turn ends.
    // The lambda copies the pointer because the loop variable moves on to the next face.
    Tweener::On(face->gameObject()).Play<float>(-20.0f, 20.0f, TweenOptions{share, Ease::Linear},
                                                [face](const float& angle) { face->gameObject().transform().rotation_degrees = angle; });
    co_await WaitSeconds{share};
    face->gameObject().SetActive(false);
  }
  image_finish->gameObject().SetActive(true);
  GameObject& landed = image_finish->gameObject();
  // The landing face shrinks from 1.25 to its true size, and the rows wait until that is over.
  Tweener::On(landed).Play<float>(1.25f, 1.0f, TweenOptions{share, Ease::OutQuad},
                                  [&landed](const float& scale) { landed.transform().scale = {scale, scale}; });
  co_await WaitSeconds{share};
  ShowRows();
  co_await WaitSeconds{finish_wait_time};
  Is_Finish = true;
}

// to_string already writes the minus, so only a gain needs a sign added: 2 gives "+2", -1 gives
// "-1" and 0 stays "0".
std::string Popup_Dice::Signed(std::int32_t value) {
  return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// Zero would get the bad colour, so ShowRows calls this only for bonuses that are not zero.
void Popup_Dice::Paint(Label& label, std::int32_t value) const { label.SetColor(value > 0 ? good_color : bad_color); }

void Popup_Dice::ShowRows() {
  // A reroll shows its notice alone; bonuses passed along with it are stored but not shown.
  if (is_reroll) {
    obj_reroll->SetActive(true);
    return;
  }
  if (morale != 0) {
    obj_morale->SetActive(true);
    // The icon follows the morale level while the number is the bonus itself; they are separate
    // arguments of Play.
    image_morale->SetPicture(ResourceHelper::Load_MoraleIcon(morale_level));
    text_morale_value->SetText(Signed(morale));
    Paint(*text_morale_value, morale);
  }
  if (all_dice != 0) {
    obj_all_dice->SetActive(true);
    text_all_dice_value->SetText(Signed(all_dice));
    Paint(*text_all_dice_name, all_dice);
    Paint(*text_all_dice_value, all_dice);
  }
  // Controller, story, sailor and skill can each be missing; a gap anywhere in the chain ends in a
  // null skill, which just leaves the passive row hidden.
  DataController* controller = GameManager::I()->DataController();
  d_Story* story = controller ? controller->cur_story() : nullptr;
  const d_Sailor* sailor = story ? story->data_sail.select_sailor() : nullptr;
  const l_DuelSkills* skill = sailor ? sailor->l_passive_skill : nullptr;
  // A passive bonus that is not zero is not enough: the row takes its name from the selected
  // sailor's skill, so that skill must exist and be of the Dice6Bonus type.
  if (passive != 0 && skill && skill->Have_Type(e_SkillEffectType::Dice6Bonus)) {
    obj_passive->SetActive(true);
    text_passive_name->SetText(l_Language::GetLanguage(skill->SkillNameLID()));
    text_passive_value->SetText(Signed(passive));
    Paint(*text_passive_name, passive);
    Paint(*text_passive_value, passive);
  }
}

}  // namespace tidebook
