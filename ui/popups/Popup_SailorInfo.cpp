#include "ui/popups/Popup_SailorInfo.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "frame/ConstField.h"
#include "frame/InGameManager.h"
#include "platform/TextFormat.h"
#include "records/d_Story.h"
#include "tables/l_Class.h"
#include "tables/l_EffectType.h"
#include "tables/l_Language.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/items/Item_Card.h"
#include "ui/popups/Popup_Tavern.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kWidth = 1000.0f;
constexpr float kHeight = 720.0f;
constexpr e_EffectType kMainStats[] = {e_EffectType::Strength, e_EffectType::Fortitude, e_EffectType::Insight};

std::string EffectName(e_EffectType type) {
  const auto& effects = l_EffectType::Dic();
  return effects && effects->contains(type) ? l_Language::GetLanguage(effects->at(type).EffectNameLID()) : "";
}
}  // namespace

void Popup_SailorInfo::BuildView(GameObject& view) {
  Popup_SailorInfo& popup = view.AddComponent<Popup_SailorInfo>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  PortLook::CardHeading(card, e_Language::Captain, kWidth).onClick = [&popup] { popup.OnClose(); };
  popup.obj_title1 = card.FindChild("Title");
  TextStyle heading = popup.obj_title1->GetComponent<Label>()->style();
  popup.obj_title2 = &ViewBuilder::LidText(card, "TitleSailor", e_Language::Crew, heading, 56, 40, kWidth - 196, 60).gameObject();

  GameObject& card_node = ViewBuilder::Node(card, "Card", 56, 150, 220, 220);
  popup.sailor_card = &Item_Card::Build(card_node, 220);
  TextStyle kind = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Left, palette::FadedInk);
  kind.wrap = false;
  kind.shrink_to_fit = true;
  popup.text_class = &ViewBuilder::Text(card, "Class", "", kind, 320, 150, kWidth - 376, 42);
  TextStyle name = ViewBuilder::Style(type_size::Heading, FontFace::SerifBold);
  name.wrap = false;
  name.shrink_to_fit = true;
  popup.text_name = &ViewBuilder::Text(card, "Name", "", name, 320, 198, kWidth - 376, 56);
  ViewBuilder::Node(card, "ExpBack", 320, 280, kWidth - 376, 30).AddComponent<Panel>(Panel::Look::Inset);
  popup.slider_exp = &ViewBuilder::Node(card, "Exp", 323, 283, kWidth - 382, 24).AddComponent<ProgressBar>(0.0f, palette::Brass);
  TextStyle exp = ViewBuilder::Style(type_size::Small, FontFace::GothicBold, TextAlign::Right, palette::FadedInk);
  exp.wrap = false;
  popup.text_exp = &ViewBuilder::Text(card, "ExpText", "", exp, 320, 318, kWidth - 376, 34);

  ViewBuilder::Rule(card, 56, 400, kWidth - 112);
  Label** values[] = {&popup.text_strength, &popup.text_fortitude, &popup.text_insight};
  const float column = (kWidth - 112) / 3;
  TextStyle stat_name = ViewBuilder::Style(type_size::Small, FontFace::Serif, TextAlign::Center, palette::FadedInk);
  stat_name.wrap = false;
  stat_name.shrink_to_fit = true;
  TextStyle stat_value = ViewBuilder::Style(type_size::Heading, FontFace::GothicBold, TextAlign::Center);
  stat_value.wrap = false;
  for (int i = 0; i < 3; ++i) {
    const float x = 56 + column * i;
    ViewBuilder::Text(card, "StatName" + std::to_string(i), "", stat_name, x, 420, column, 36);
    *values[i] = &ViewBuilder::Text(card, "Stat" + std::to_string(i), "", stat_value, x, 460, column, 56);
  }

  const float button_y = kHeight - 56 - layout::TouchTarget;
  Button& ok = ViewBuilder::LidButton(card, "OK", e_Language::OK, Button::Look::Ink, (kWidth - 320) / 2, button_y, 320);
  ok.onClick = [&popup] { popup.OnClose(); };
  popup.obj_Ok_btn = &ok.gameObject();
  Button& deny = ViewBuilder::LidButton(card, "Deny", e_Language::Deny, Button::Look::Parchment, 56, button_y, 360,
                                        "cancel");
  deny.onClick = [&popup] { popup.OnClick_Deny(); };
  popup.obj_Deny_btn = &deny.gameObject();
  Button& accept = ViewBuilder::LidButton(card, "Accept", e_Language::Accept, Button::Look::Ink, kWidth - 56 - 360,
                                          button_y, 360, "check-mark");
  accept.onClick = [&popup] { popup.OnClick_Accept(); };
  popup.obj_Accept_btn = &accept.gameObject();
}

void Popup_SailorInfo::Initialize_Card(d_Sailor* data, Item_Card* card) {
  is_bonus = true;
  card_ui = card;
  Initialize(data);
}

void Popup_SailorInfo::Initialize_Tavern(int index, Item_Tavern* item_tavern) {
  is_tavern = true;
  tavern_index = index;
  tavern_ui = item_tavern;
  Initialize(&PortLook::Story().data_recruited);
}

void Popup_SailorInfo::Initialize(d_Sailor* data) {
  sailor_data = data;
  if (!data) return;
  const bool captain = data->Is_Captain();
  obj_title1->SetActive(captain);
  obj_title2->SetActive(!captain);
  sailor_card->Initialize(false, data);
  const l_Class* type = data->GetClassType();
  text_class->SetText(type ? l_Language::GetLanguage(type->ClassNameLID()) : "");
  text_name->SetText(data->name);
  slider_exp->SetValue(data->GetExpProgress());
  text_exp->SetText(data->Is_MaxLevel() ? l_Language::GetLanguage(e_Language::Max)
                                        : TextFormat::Format(ConstField::FORMAT_COUNT_2, data->exp, data->GetNeedExp()));
  Label* values[] = {text_strength, text_fortitude, text_insight};
  const bool sailing = PortLook::Story().Is_Sailing();
  UIManager& ui = *UIManager::I();
  for (int i = 0; i < 3; ++i) {
    const e_EffectType stat = kMainStats[i];
    values[i]->gameObject().parent()->FindChild("StatName" + std::to_string(i))->GetComponent<Label>()->SetText(
        EffectName(stat));
    const std::int32_t value = sailing ? data->GetFinalStat(stat) : data->GetFureStat(stat);
    const std::int32_t base = data->GetBaseStat(stat);
    values[i]->SetText(std::to_string(value));
    values[i]->SetColor(value < base ? ui.Warnning_Color() : value > base ? ui.GoodColor() : ui.Default_Color());
  }
  obj_Ok_btn->SetActive(!is_tavern);
  obj_Deny_btn->SetActive(is_tavern);
  obj_Accept_btn->SetActive(is_tavern);
}

void Popup_SailorInfo::OnClick_Deny() {
  const int at = tavern_index;
  UIManager::I()->Show_MessagePopup(l_Language::GetLanguage(e_Language::RecruitDenyMsg), [this, at] {
    InGameManager::I()->DenyRecruited(static_cast<std::size_t>(at));
    RedrawTavern();
    OnClose();
  });
}

void Popup_SailorInfo::OnClick_Accept() {
  d_Story& story = PortLook::Story();
  if (story.Is_FullCrew()) {
    const std::string message =
        TextFormat::Format(l_Language::GetLanguage(e_Language::RecruitFullMsg), story.list_crew.size(),
                           story.data_captain.GetBaseStat(e_EffectType::MaxCrew));
    UIManager::I()->Show_MessagePopup(message, [this] { OnClose(); });
    return;
  }
  InGameManager::I()->AcceptRecruited(static_cast<std::size_t>(tavern_index));
  InGameManager::I()->NextTutorial(eTutorial::Tuto4_6);
  RedrawTavern();
  OnClose();
}

void Popup_SailorInfo::RedrawTavern() {
  if (auto* tavern = Popup_Base::GetActivePopup<Popup_Tavern>()) tavern->Refresh();
}

}  // namespace tidebook
