/*
 * Builds the sailor sheet and drives it from the records. One of three entry methods first sets
 * the mode (crew card, tavern slot or new story) and then calls the shared Initialize, which takes
 * a snapshot of the story and sailing state before Rebuild fills the top, the tabs and the bottom
 * row. Those parts read the mode flags to decide which buttons show and which stat figures apply.
 * Button presses check the rules again or use the result stored by the last rebuild, change the
 * game through InGameManager, and then redraw the card, slot or paper behind the sheet.
 */
#include "ui/popups/Popup_SailorInfo.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollList.h"
#include "frame/ConstField.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "rules/commands/PortChecks.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Class.h"
#include "tables/l_DuelSkills.h"
#include "tables/l_EffectType.h"
#include "tables/l_Language.h"
#include "ui/frame/Item_Base.h"
#include "ui/frame/Paper_Base.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/port/PortLook.h"
#include "ui/items/Item_Card.h"
#include "ui/items/Item_Item.h"
#include "ui/items/Item_StatSmall.h"
#include "ui/popups/Popup_Dialogue.h"
#include "ui/popups/Popup_Gift.h"
#include "ui/popups/Popup_Guide.h"
#include "ui/popups/Popup_Level.h"

namespace tidebook {

namespace {

// The right column follows from these figures: 1560 - 560 - 64 = 936 wide, which leaves the same
// 64 margin on the right that the left column has.
constexpr float kWidth = 1560.0f;
constexpr float kHeight = 980.0f;
constexpr float kLeftWidth = 470.0f;
constexpr float kRightX = 560.0f;
constexpr float kRightWidth = kWidth - kRightX - 64.0f;
constexpr float kCardScale = 1.4f;
constexpr float kTabsY = 150.0f;
// The tab contents start 20 below the tab buttons, so a change to the touch target size moves the
// contents with them.
constexpr float kViewY = kTabsY + layout::TouchTarget + 20.0f;
constexpr float kViewHeight = 560.0f;
constexpr float kBottomY = kHeight - 52.0f - layout::TouchTarget;
// Below the card: class, name, experience bar and its figures take this much.
constexpr float kSpeechTop = 226.0f;
// Say divides by this as well, because the bubble's own coordinates are scaled.
constexpr float kSpeechScale = 0.8f;

// Gives null both when the table is not loaded and when it has no row for the type, so callers
// handle the two cases alike. The pointer leads into the table itself and is not a copy.
const l_EffectType* EffectTypeRow(e_EffectType type) {
  const auto& dic = l_EffectType::Dic();
  if (!dic) return nullptr;
  auto found = dic->find(type);
  return found == dic->end() ? nullptr : &found->second;
}

std::string EffectName(e_EffectType type) {
  const l_EffectType* row = EffectTypeRow(type);
  return row ? l_Language::GetLanguage(row->EffectNameLID()) : "";
}

// The stats shown large rather than in the list, and those a sheet does not show at all.
bool ListedStat(e_EffectType type) {
  // Strength, Fortitude and Insight have their own boxes in BuildView; MaxCrew, Luck and Morale
  // appear nowhere on the sheet. A new effect type falls to the default and is listed as soon as a
  // sailor has a value for it.
  switch (type) {
    case e_EffectType::Strength:
    case e_EffectType::Fortitude:
    case e_EffectType::Insight:
    case e_EffectType::MaxCrew:
    case e_EffectType::Luck:
    case e_EffectType::Morale:
      return false;
    default:
      return true;
  }
}

// Needs the game manager and its data controller to exist, since neither pointer is tested here.
DataController& Game() { return *GameManager::I()->DataController(); }

struct Tab {
  GameObject* on = nullptr;
  GameObject* off = nullptr;
};

// Both looks of a tab lie on the same spot and setup_middle shows one of them. Only the off look
// gets a handler, so pressing the tab that is already open does nothing.
Tab TabButtons(GameObject& parent, const char* name, e_Language lid, float x, float w, std::function<void()> press) {
  Button& on = ViewBuilder::LidButton(parent, std::string(name) + "On", lid, Button::Look::Ink, x, kTabsY, w);
  Button& off = ViewBuilder::LidButton(parent, std::string(name) + "Off", lid, Button::Look::Parchment, x, kTabsY, w);
  off.onClick = std::move(press);
  return {&on.gameObject(), &off.gameObject()};
}

// The caption is fixed when the view is built; the returned label is the number, which
// setup_middle fills and colours.
Label& BigStat(GameObject& parent, const char* name, e_EffectType type, float x) {
  GameObject& box = ViewBuilder::Node(parent, name, x, 0, 260, 150);
  box.AddComponent<Panel>(Panel::Look::Inset);
  TextStyle caption = ViewBuilder::LineStyle(type_size::Small, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  ViewBuilder::Text(box, "Name", EffectName(type), caption, 12, 12, 236, 36);
  TextStyle number = ViewBuilder::Style(type_size::Title, FontFace::GothicBold, TextAlign::Center);
  number.vertical_align = TextVerticalAlign::Middle;
  number.wrap = false;
  return ViewBuilder::Text(box, "Value", "", number, 12, 52, 236, 86);
}

// The button is built at x 0 and BuildView moves it afterwards. The price label comes back through
// cost_text so that setup_bottom can write to it later.
GameObject& BonusButton(GameObject& parent, const char* name, Label*& cost_text, std::function<void()> press) {
  Button& button = ViewBuilder::LidButton(parent, name, e_Language::Bonus, Button::Look::Brass, 0, kBottomY, 420,
                                          ViewBuilder::kGoldIcon);
  button.onClick = std::move(press);
  GameObject& node = button.gameObject();
  Label& caption = *node.FindChild("Label")->GetComponent<Label>();
  // The caption is narrowed to make room for the price, which takes 250 to 400 of the button's 420
  // width.
  caption.gameObject().transform().size.x = 170;
  TextStyle number = ViewBuilder::Style(type_size::Body, FontFace::GothicBold, TextAlign::Right);
  number.vertical_align = TextVerticalAlign::Middle;
  number.wrap = false;
  cost_text = &ViewBuilder::Text(node, "Cost", "", number, 250, 0, 150, layout::TouchTarget - 6);
  return node;
}

// Has the same width and height as a bonus button's place, so that it can stand there once no more
// experience can be bought.
GameObject& MaxMark(GameObject& parent, const char* name) {
  TextStyle style = ViewBuilder::Style(type_size::Body, FontFace::SerifBold, TextAlign::Center, palette::Brass);
  style.vertical_align = TextVerticalAlign::Middle;
  style.shrink_to_fit = true;
  return ViewBuilder::LidText(parent, name, e_Language::MaxLevel, style, 0, kBottomY, 420, layout::TouchTarget)
      .gameObject();
}

}  // namespace

// Builds the widgets once, with empty texts, and stores pointers to those that change. The
// handlers hold a reference to the component, so they act on whichever sailor it shows at the
// moment of the press.
void Popup_SailorInfo::BuildView(GameObject& view) {
  Popup_SailorInfo& popup = view.AddComponent<Popup_SailorInfo>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  TextStyle heading = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  // The two titles share one rectangle; setup_top shows one of them, depending on whether the
  // sailor is the captain.
  popup.obj_title1 = &ViewBuilder::LidText(card, "CaptainTitle", e_Language::Captain, heading, 200, 44, kWidth - 400, 60)
                          .gameObject();
  popup.obj_title2 = &ViewBuilder::LidText(card, "SailorTitle", e_Language::Crew, heading, 200, 44, kWidth - 400, 60)
                          .gameObject();
  ViewBuilder::Rule(card, 64, 114, kWidth - 128);
  // Opened from the crew list in port nothing else closes the sheet.
  Button& close = ViewBuilder::CloseButton(card, kWidth);
  close.onClick = [&popup] { popup.OnClose(); };

  // Left: the card, class, name and experience.
  GameObject& left = ViewBuilder::Node(card, "Sailor", 64, 140, kLeftWidth, 700);
  // The holder takes the scaled size while the card inside keeps its natural size and is scaled by
  // 1.4. Centring and the lines below the card must therefore use card_w and card_h, not the
  // card's own constants.
  const float card_w = Item_Card::kWidth * kCardScale;
  const float card_h = Item_Card::kHeight * kCardScale;
  GameObject& holder = ViewBuilder::Node(left, "CardHolder", (kLeftWidth - card_w) / 2, 10, card_w, card_h);
  popup.obj_card_holder = &holder;
  GameObject& card_node = ViewBuilder::Node(holder, "Card", 0, 0, Item_Card::kWidth, Item_Card::kHeight);
  card_node.transform().scale = {kCardScale, kCardScale};
  popup.sailor_card = &Item_Card::Build(card_node);
  TextStyle class_style = ViewBuilder::LineStyle(type_size::Small, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  popup.text_class = &ViewBuilder::Text(left, "Class", "", class_style, 0, card_h + 30, kLeftWidth, 36);
  TextStyle name_style = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  popup.text_name = &ViewBuilder::Text(left, "Name", "", name_style, 0, card_h + 70, kLeftWidth, 56);
  GameObject& bar = ViewBuilder::Node(left, "Exp", 20, card_h + 150, kLeftWidth - 40, 28);
  popup.slider_exp = &bar.AddComponent<ProgressBar>(0.0f, palette::Sea);
  TextStyle exp_style = ViewBuilder::Style(type_size::Small, FontFace::GothicBold, TextAlign::Center);
  exp_style.wrap = false;
  popup.text_exp = &ViewBuilder::Text(left, "ExpText", "", exp_style, 0, card_h + 186, kLeftWidth, 36);

  // Right: three tabs.
  GameObject& right = ViewBuilder::Node(card, "Sheet", kRightX, 0, kRightWidth, kHeight);
  // Three tabs with two gaps of 16: (936 - 32) / 3 is about 301.3 each.
  const float tab_w = (kRightWidth - 2 * 16.0f) / 3.0f;
  Tab general = TabButtons(right, "General", e_Language::General, 0, tab_w, [&popup] { popup.OnClick_Tab(0); });
  Tab condition = TabButtons(right, "Condition", e_Language::Condition, tab_w + 16, tab_w,
                             [&popup] { popup.OnClick_Tab(1); });
  Tab item = TabButtons(right, "Items", e_Language::Item, 2 * (tab_w + 16), tab_w, [&popup] { popup.OnClick_Tab(2); });
  popup.obj_general_on_btn = general.on;
  popup.obj_general_off_btn = general.off;
  popup.obj_condition_on_btn = condition.on;
  popup.obj_condition_off_btn = condition.off;
  popup.obj_item_on_btn = item.on;
  popup.obj_item_off_btn = item.off;

  GameObject& general_view = ViewBuilder::Node(right, "GeneralView", 0, kViewY, kRightWidth, kViewHeight);
  popup.obj_general = &general_view;
  // The gap spreads three boxes of 260 over the full width: (936 - 780) / 2 = 78, which puts them
  // at 0, 338 and 676. The skill column below also starts at 676, in line with the third box.
  const float big_gap = (kRightWidth - 3 * 260.0f) / 2.0f;
  popup.text_strength = &BigStat(general_view, "Strength", e_EffectType::Strength, 0);
  popup.text_fortitude = &BigStat(general_view, "Fortitude", e_EffectType::Fortitude, 260 + big_gap);
  popup.text_insight = &BigStat(general_view, "Insight", e_EffectType::Insight, 2 * (260 + big_gap));
  const float skills_x = kRightWidth - 260.0f;
  GameObject& stat_frame = ViewBuilder::Node(general_view, "Skills", 0, 172, skills_x - 24, kViewHeight - 172);
  stat_frame.AddComponent<Panel>(Panel::Look::Inset);
  popup.scroll_skills = &stat_frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, Item_StatSmall::kHeight, 4);
  // The width is captured by value because skills_x is a local that is gone when the list builds
  // its cells later. Here it is 676 - 24 - 24 = 628.
  popup.scroll_skills->SetCellBuilder([&popup, width = skills_x - 24 - 24](GameObject& cell) {
    Item_StatSmall::Build(cell, width).ScrollCellParent(&popup);
  });
  popup.scroll_skills->SetCellBinder(
      [](GameObject& cell, int index) { cell.GetComponent<Item_StatSmall>()->ScrollCellIndex(index); });
  TextStyle skill_title = ViewBuilder::Style(type_size::Small, FontFace::SerifBold, TextAlign::Center);
  skill_title.shrink_to_fit = true;
  ViewBuilder::LidText(general_view, "DuelSkills", e_Language::CombatSkills, skill_title, skills_x, 172, 260, 40);
  // Makes one of the two skill buttons and returns its icon rather than the button, because
  // setup_middle changes or hides the icon alone.
  auto skill_button = [&](const char* name, float y, bool active) {
    Button& button = ViewBuilder::IconButton(general_view, name, "", Button::Look::Parchment, skills_x + 60, y, 140);
    button.onClick = [&popup, active] { popup.OnClick_Skill(active); };
    Image* icon = button.gameObject().FindChild("Icon")->GetComponent<Image>();
    return icon;
  };
  popup.image_active = skill_button("ActiveSkill", 224, true);
  popup.image_passive = skill_button("PassiveSkill", 388, false);

  // An empty list says so, and what would appear in it.
  TextStyle empty = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  empty.vertical_align = TextVerticalAlign::Middle;
  // Builds the condition and item tabs alike. The reference parameters are fields of the popup, so
  // the assignments below fill those fields directly.
  auto list_view = [&](const char* name, GameObject*& view_field, ScrollList*& list, GameObject*& empty_field,
                       PortText empty_text, bool is_item) {
    GameObject& node = ViewBuilder::Node(right, name, 0, kViewY, kRightWidth, kViewHeight);
    view_field = &node;
    GameObject& frame = ViewBuilder::Node(node, "List", 0, 0, kRightWidth, kViewHeight);
    frame.AddComponent<Panel>(Panel::Look::Inset);
    list = &frame.AddComponent<ScrollList>(ScrollList::Axis::Vertical, Item_Item::kHeight, 12);
    // is_item is copied and the popup is taken by reference to the component, as both must still
    // be valid after this helper has returned.
    list->SetCellBuilder([&popup, is_item](GameObject& cell) {
      Item_Item::Build(cell, kRightWidth - 24, is_item).ScrollCellParent(&popup);
    });
    list->SetCellBinder([](GameObject& cell, int index) { cell.GetComponent<Item_Item>()->ScrollCellIndex(index); });
    // The notice covers the same area as the list and is shown by setup_middle when the sailor has
    // no entries.
    empty_field = &ViewBuilder::LidText(node, "Empty", PortLook::Text(empty_text), empty, 48, 0, kRightWidth - 96,
                                        kViewHeight)
                       .gameObject();
  };
  list_view("ConditionView", popup.obj_condition, popup.scroll_debuff, popup.obj_condition_empty,
            PortText::NoCondition, false);
  list_view("ItemView", popup.obj_item, popup.scroll_item, popup.obj_item_empty, PortText::NoItem, true);

  // Bottom row: what may be done with this sailor here.
  Button& fire = ViewBuilder::LidButton(card, "Fire", Popup_SailorInfo::kLetGo, Button::Look::Danger, 64, kBottomY, 300,
                                        "cross-mark");
  fire.onClick = [&popup] { popup.OnClick_Fire(); };
  popup.obj_fire_button = &fire.gameObject();
  Button& ok = ViewBuilder::LidButton(card, "OK", e_Language::OK, Button::Look::Ink, kWidth - 64 - 300, kBottomY, 300);
  ok.onClick = [&popup] { popup.OnClick_Ok(); };
  popup.obj_Ok_btn = &ok.gameObject();
  Button& deny = ViewBuilder::LidButton(card, "Deny", e_Language::Deny, Button::Look::Parchment,
                                        kWidth - 64 - 2 * 300 - 24, kBottomY, 300);
  deny.onClick = [&popup] { popup.OnClick_Deny(); };
  popup.obj_Deny_btn = &deny.gameObject();
  // Takes the same place as OK, at 1560 - 64 - 300 = 1196, with Deny to its left at 872.
  Button& accept = ViewBuilder::LidButton(card, "Accept", e_Language::Accept, Button::Look::Ink, kWidth - 64 - 300,
                                          kBottomY, 300);
  accept.onClick = [&popup] { popup.OnClick_Accept(); };
  popup.obj_Accept_btn = &accept.gameObject();
  accept.gameObject().AddComponent<TutorialTarget>("obj_tuto_4_6");
  Button& gift = ViewBuilder::LidButton(card, "Gift", e_Language::Gift, Button::Look::Parchment, kRightX, kBottomY,
                                        300, "present");
  gift.onClick = [&popup] { popup.OnClick_Gift(); };
  popup.obj_Gift_btn = &gift.gameObject();
  const float bonus_x = kRightX + 300 + 24;
  popup.obj_Captain_bonus = &BonusButton(card, "CaptainBonus", popup.text_bounus_captain,
                                         [&popup] { popup.OnClick_Bonus(); });
  popup.obj_Sailor_bonus = &BonusButton(card, "SailorBonus", popup.text_bounus_sailor,
                                        [&popup] { popup.OnClick_Bonus(); });
  popup.obj_Captain_max = &MaxMark(card, "CaptainMax");
  popup.obj_Sailor_max = &MaxMark(card, "SailorMax");
  // The two helpers place their nodes at x 0, so the four are moved together to 560 + 300 + 24 =
  // 884, just right of the gift button. They can share the place because setup_bottom shows at
  // most one of them.
  for (GameObject* bonus : {popup.obj_Captain_bonus, popup.obj_Sailor_bonus, popup.obj_Captain_max,
                            popup.obj_Sailor_max}) {
    bonus->transform().position.x = bonus_x;
  }

  // The bubble has the space under the experience bar to itself, narrowed to the left column so
  // that it never lies on the name, the stats or the buttons.
  GameObject& speech = ViewBuilder::Node(card, "Speech", 64, 140 + card_h + kSpeechTop, 0, 0);
  // The experience figures end 186 + 36 = 222 below the card, so a start at 226 leaves 4 units
  // between them and the bubble.
  speech.transform().scale = {kSpeechScale, kSpeechScale};
  popup.dialogue = &Popup_Dialogue::Build(speech);
}

// Tells whether the captain carries something to give, not whether this sailor has received a
// gift. False for a captain being chosen, since captain_data is null then.
bool Popup_SailorInfo::is_gifted() const { return captain_data && !captain_data->list_item.empty(); }
bool Popup_SailorInfo::is_captain() const { return sailor_data && sailor_data->Is_Captain(); }
// Asks the story anew on each call, unlike the field is_sailing, which keeps the answer from
// Initialize and is forced to false for a captain being chosen.
bool Popup_SailorInfo::is_Sailing() const { return story_data && story_data->Is_Sailing(); }
bool Popup_SailorInfo::is_missing() const { return sailor_data && sailor_data->state == eSailorState::Missing; }

// The flag must be set before Initialize, which already lays out the bottom row and reads it to
// decide on the bonus and gift buttons. The card is kept so that it can be redrawn after a
// purchase or a dismissal.
void Popup_SailorInfo::Initialize_Card(d_Sailor* data, Item_Card* card) {
  is_bonus = true;
  card_ui = card;
  Initialize(data);
}

// The sheet shows the story's recruited record itself; the index is kept for accepting or denying
// later. Without a story the sailor is null, and both the rebuild and the greeting then do
// nothing.
void Popup_SailorInfo::Initialize_Tavern(int index, Item_Base* item_tavern) {
  is_tavern = true;
  tavern_index = index;
  tavern_ui = item_tavern;
  d_Story* story = Game().cur_story();
  Initialize(story ? &story->data_recruited : nullptr);
  Say(e_DialogueTrigerType::Intro);
}

void Popup_SailorInfo::Initialize_Story(d_Sailor* data) {
  // Set first, because Initialize reads it to leave out the current story's captain and sailing
  // state, which do not concern a captain still being chosen.
  is_story = true;
  Initialize(data);
}

// The order matters: the captain and the sailing state are both derived from story_data, and
// Rebuild at the end reads them all.
void Popup_SailorInfo::Initialize(d_Sailor* data) {
  sailor_data = data;
  story_data = Game().cur_story();
  captain_data = is_story || !story_data ? nullptr : &story_data->data_captain;
  is_sailing = !is_story && is_Sailing();
  // A true is_sailing implies that there is a story, so the voyage record is reached only when
  // story_data is not null.
  is_event_ongoing = is_sailing && story_data->data_sail.cur_event.Is_Ongoing();
  Rebuild();
}

// Uses the sailing and event state stored by Initialize and does not ask for it again. With no
// sailor it empties the stat rows and leaves the widgets as they were.
void Popup_SailorInfo::Rebuild() {
  list_stat.clear();
  if (!sailor_data) return;
  setup_top();
  setup_middle();
  setup_bottom();
}

void Popup_SailorInfo::setup_top() {
  const d_Sailor& sailor = *sailor_data;
  obj_title1->SetActive(is_captain());
  obj_title2->SetActive(!is_captain());
  // A recruit in the tavern and a captain being chosen cannot be let go; for others the port rules
  // decide by uid.
  obj_fire_button->SetActive(!is_tavern && !is_story && story_data &&
                             PortChecks::FireSailor(*story_data, sailor_data->uid));
  if (is_story) {
    sailor_card->Initialize_Simple(sailor_data);
  } else {
    sailor_card->Initialize(false, sailor_data);
  }
  const l_Class* class_row = nullptr;
  // The scan runs through the whole table, so the last matching row would win. With no match the
  // class line stays blank.
  for (const l_Class& row : l_Class::Rows()) {
    if (row.ClassID() == sailor.sub_type) class_row = &row;
  }
  text_class->SetText(class_row ? l_Language::GetLanguage(class_row->ClassNameLID()) : "");
  text_name->SetText(sailor.name);
  slider_exp->SetValue(sailor.GetExpProgress());
  // At the highest level the word for maximum replaces the figures for experience held and
  // experience needed.
  text_exp->SetText(sailor.Is_MaxLevel() ? l_Language::GetLanguage(e_Language::Max)
                                         : TextFormat::Format(ConstField::FORMAT_COUNT_2, sailor.exp, sailor.GetNeedExp()));
}

// The one place that picks between the two calculations, so that the large boxes and the list
// agree. It goes by the stored is_sailing, which means a captain being chosen gets the figure used
// ashore.
std::int32_t Popup_SailorInfo::ShownStat(e_EffectType type) const {
  return is_sailing ? sailor_data->GetFinalStat(type) : sailor_data->GetFureStat(type);
}

// Fills the contents of all three tabs whichever is selected. A tab press therefore also refreshes
// the figures and puts the lists back to their start.
void Popup_SailorInfo::setup_middle() {
  obj_general_on_btn->SetActive(select_tab == 0);
  obj_general_off_btn->SetActive(select_tab != 0);
  obj_condition_on_btn->SetActive(select_tab == 1);
  obj_condition_off_btn->SetActive(select_tab != 1);
  obj_item_on_btn->SetActive(select_tab == 2);
  obj_item_off_btn->SetActive(select_tab != 2);
  obj_general->SetActive(select_tab == 0);
  obj_condition->SetActive(select_tab == 1);
  obj_item->SetActive(select_tab == 2);

  const UIManager& ui = *UIManager::I();
  // The colour compares the shown value with the base. With a base of 10, a shown 8 gets the
  // warning colour, 12 the good colour and 10 the default.
  auto show_stat = [&](Label& label, e_EffectType type) {
    const std::int32_t value = ShownStat(type);
    const std::int32_t base = sailor_data->GetBaseStat(type);
    label.SetText(std::to_string(value));
    label.SetColor(value < base ? ui.Warnning_Color() : value > base ? ui.GoodColor() : ui.Default_Color());
  };
  show_stat(*text_strength, e_EffectType::Strength);
  show_stat(*text_fortitude, e_EffectType::Fortitude);
  show_stat(*text_insight, e_EffectType::Insight);
  setup_stat_list();
  // A missing skill hides the icon but leaves its button in place; OnClick_Skill ignores a press
  // on it.
  auto show_skill = [](Image& icon, const l_DuelSkills* skill) {
    icon.gameObject().SetActive(skill != nullptr);
    if (skill) icon.SetPicture(ResourceHelper::Load_CombatIcon(skill->SkillIcon()));
  };
  show_skill(*image_active, sailor_data->l_active_skill);
  show_skill(*image_passive, sailor_data->l_passive_skill);

  // The count is set before the refill so that the cells are laid out for the present number of
  // conditions. The item list below follows the same order.
  scroll_debuff->SetTotalCount(static_cast<int>(sailor_data->list_condition.size()));
  obj_condition_empty->SetActive(sailor_data->list_condition.empty());
  scroll_debuff->RefillFromStart();
  scroll_item->SetTotalCount(static_cast<int>(sailor_data->list_item.size()));
  obj_item_empty->SetActive(sailor_data->list_item.empty());
  scroll_item->RefillFromStart();
}

// Collects the rows for the small stat list from the sailor's stat keys. The clear is needed here
// too, because a tab press arrives without going through Rebuild and would otherwise double the
// rows.
void Popup_SailorInfo::setup_stat_list() {
  list_stat.clear();
  for (const auto& [type, stored] : sailor_data->dic_stat) {
    if (!ListedStat(type)) continue;
    // The value stored in the map is not used; the shown figure is calculated afresh from the
    // type.
    const std::int32_t value = ShownStat(type);
    // The test is on the shown figure, so a stat with a base of 5 that is brought down to 0 gets
    // no row.
    if (value == 0) continue;
    const std::int32_t base = sailor_data->GetBaseStat(type);
    const l_EffectType* row = EffectTypeRow(type);
    StatMessage message;
    message.name = row ? l_Language::GetLanguage(row->EffectNameLID()) : "";
    message.value = value;
    // Equal values set neither mark. A base of 5 shown as 7 counts as increased, shown as 3 as
    // decreased.
    message.is_decreased = value < base;
    message.is_increased = value > base;
    // A type without a table row keeps an empty name and counts as a plain number.
    message.is_percent = row && row->ValueType() > 0;
    list_stat.push_back(std::move(message));
  }
  scroll_skills->SetTotalCount(static_cast<int>(list_stat.size()));
  scroll_skills->RefillFromStart();
}

void Popup_SailorInfo::setup_bottom() {
  // The captain cannot be given his own things. For others the button shows when the sheet was
  // opened from a crew card, or at sea while no event is going on.
  obj_Gift_btn->SetActive(!is_missing() && !is_captain() && is_gifted() &&
                          (is_bonus || (is_sailing && !is_event_ongoing)));
  obj_Ok_btn->SetActive(is_missing() || is_story || is_sailing);
  obj_Deny_btn->SetActive(is_tavern);
  obj_Accept_btn->SetActive(is_tavern);
  const bool max_level = sailor_data->Is_MaxLevel();
  const bool captain_bonus = is_bonus && is_captain();
  // A missing sailor gets no bonus button, while the captain's case above has no such test.
  const bool sailor_bonus = is_bonus && !is_captain() && !is_missing();
  obj_Captain_max->SetActive(captain_bonus && max_level);
  obj_Captain_bonus->SetActive(captain_bonus && !max_level);
  obj_Sailor_max->SetActive(sailor_bonus && max_level);
  obj_Sailor_bonus->SetActive(sailor_bonus && !max_level);
  // Cleared before the early return, so that a true left from an earlier rebuild cannot let
  // OnClick_Bonus through once the offer is gone.
  is_enough = false;
  if (!(captain_bonus || sailor_bonus) || max_level || !story_data) return;
  // The same check gives both the permission and the price, so the price is shown even when the
  // purchase is refused, in the colour for that case.
  const CommandCheck bonus = PortChecks::BuyExpBonus(*story_data, sailor_data->uid);
  is_enough = bonus.allowed();
  const Color color = UIManager::I()->GetTextColor(is_enough);
  // Both labels get the price, which saves asking which of the two buttons is showing.
  for (Label* label : {text_bounus_captain, text_bounus_sailor}) {
    label->SetText(TextFormat::Format(ConstField::FORMAT_3_DOT, bonus.price().cost));
    label->SetColor(color);
  }
}

void Popup_SailorInfo::Say(e_DialogueTrigerType trigger, std::int32_t gift_item_id) {
  // A line asked for while another is still being said is dropped, not queued.
  if (!sailor_data || !dialogue->Is_Finish) return;
  const Transform& holder = obj_card_holder->transform();
  // The bubble points at the middle of the card. The holder is centred in a column of 470, so its
  // middle is at 235, and dividing by the bubble's scale of 0.8 gives 293.75 in the bubble's own
  // units.
  dialogue->Initialize(false, (holder.position.x + holder.size.x / 2) / kSpeechScale, trigger, *sailor_data, {},
                       gift_item_id);
}

void Popup_SailorInfo::OnClick_Tab(int tab) {
  select_tab = tab;
  setup_middle();
}

// Opens the guide at the page of the pressed skill; without such a skill nothing opens.
void Popup_SailorInfo::OnClick_Skill(bool active) {
  const l_DuelSkills* skill = active ? sailor_data->l_active_skill : sailor_data->l_passive_skill;
  if (!skill) return;
  if (auto* guide = UIManager::I()->Show_Popup<Popup_Guide>(eUI_Popup::Popup_Guide)) {
    guide->Initialize_Goto(e_GuideCategory::CombatSkill, skill->GuideContentsID());
  }
}

void Popup_SailorInfo::OnClick_Fire() {
  UIManager::I()->Show_MessagePopup(l_Language::GetLanguage(e_Language::FireMsg), [this] {
    // A copy is taken and the pointer cleared before the record is removed. FireSailor then works
    // on data that outlives the removal, and a Rebuild or Say reached meanwhile stops at the null
    // sailor.
    const d_Sailor fired = *sailor_data;
    sailor_data = nullptr;
    InGameManager::I()->FireSailor(fired);
    // The fired sailor's record is gone; a card in a list asks its owner again.
    if (card_ui) card_ui->ScrollCellIndex(card_ui->Index());
    // The paper is refreshed after the removal, so that it draws the crew without this sailor, and
    // before the sheet closes.
    if (Paper_Base* paper = UIManager::I()->Get_Current_Paper()) paper->RefreshPaper();
    OnClose();
  });
}

// The recruit is turned away in the callback handed to the message popup, not on the press itself.
// The tavern slot is bound again under its own index, which makes it show its new state.
void Popup_SailorInfo::OnClick_Deny() {
  UIManager::I()->Show_MessagePopup(l_Language::GetLanguage(e_Language::RecruitDenyMsg), [this] {
    InGameManager::I()->DenyRecruited(static_cast<std::size_t>(tavern_index));
    if (tavern_ui) tavern_ui->ScrollCellIndex(tavern_ui->Index());
    OnClose();
  });
}

void Popup_SailorInfo::OnClick_Accept() {
  if (!story_data) return;
  const CommandCheck accept = PortChecks::AcceptRecruited(*story_data, static_cast<std::size_t>(tavern_index));
  // A full crew is the one refusal answered here: the message names the crew size and the
  // captain's limit, and the sheet closes when that message is done with. The recruit is left as
  // he was.
  if (accept.reason() == CommandRefusal::CrewFull && !accept) {
    const std::string message = TextFormat::Format(l_Language::GetLanguage(e_Language::RecruitFullMsg),
                                                   story_data->list_crew.size(), story_data->data_captain.MaxCrew());
    UIManager::I()->Show_MessagePopup(message, [this] { OnClose(); });
    return;
  }
  InGameManager::I()->AcceptRecruited(static_cast<std::size_t>(tavern_index));
  InGameManager::I()->NextTutorial(eTutorial::Tuto4_6);
  // Comes after the recruit has been accepted, so that the slot is drawn from the changed records.
  if (tavern_ui) tavern_ui->ScrollCellIndex(tavern_ui->Index());
  OnClose();
}

// Relies on the is_enough of the last setup_bottom. The Rebuild below sets it again with the next
// price, so repeated presses are checked one by one.
void Popup_SailorInfo::OnClick_Bonus() {
  if (!is_enough || !sailor_data) return;
  const std::int32_t uid = sailor_data->uid;
  const eExpState result = InGameManager::I()->BuyExpBonus(uid);
  // Results other than Default bring up the level popup. The sailor for it is looked up by uid
  // after the purchase.
  if (result != eExpState::Default) {
    if (d_Sailor* stored = Game().GetSailor(uid)) {
      if (auto* level = UIManager::I()->Show_Popup<Popup_Level>(eUI_Popup::Popup_Level)) {
        level->Initialize_Sailor(*stored);
      }
    }
  }
  // The card behind the sheet, the sheet and then the spoken line follow in this order, so the
  // sailor speaks over figures that are up to date.
  RedrawCard();
  Rebuild();
  Say(e_DialogueTrigerType::Bonus);
}

// Feeds the card its own present settings again, which makes it read the changed record. Sheets
// opened without a card skip this.
void Popup_SailorInfo::RedrawCard() {
  if (card_ui) card_ui->Initialize(card_ui->is_button, card_ui->data);
}

void Popup_SailorInfo::OnClick_Gift() {
  // The gift popup receives this sheet itself, and through it the sailor and the captain.
  if (auto* gift = UIManager::I()->Show_Popup<Popup_Gift>(eUI_Popup::Popup_Gift)) gift->Initialize(*this);
}

void Popup_SailorInfo::OnClick_Ok() { OnClose(); }

}  // namespace tidebook
