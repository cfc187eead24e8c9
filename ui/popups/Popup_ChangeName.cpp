/*
 * Edits a name in one of two modes, told apart by sailor_data. Initialize_Captain sets it, and OK
 * then writes the name into that sailor and opens the story page; Initialize clears it, and OK
 * hands the name to the callback and closes. Both fill the card through Show, and both take the
 * result from FinalName. Pressing the button and submitting the field lead to the same OnClick_Ok.
 */
#include "ui/popups/Popup_ChangeName.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "records/d_Sailor.h"
#include "services/AnalysisManager.h"
#include "tables/l_Language.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/pages/Paper_Story.h"

namespace tidebook {

namespace {
constexpr float kWidth = 880.0f;
constexpr float kHeight = 520.0f;
constexpr float kFieldX = 80.0f;
constexpr float kFieldY = 200.0f;
constexpr float kFieldWidth = kWidth - 2 * kFieldX;
constexpr float kFieldHeight = 100.0f;
}  // namespace

void Popup_ChangeName::BuildView(GameObject& view) {
  Popup_ChangeName& popup = view.AddComponent<Popup_ChangeName>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  TextStyle heading = ViewBuilder::Style(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  heading.vertical_align = TextVerticalAlign::Middle;
  heading.shrink_to_fit = true;
  // Starts at 140 and is 600 wide, so it stays centred on the card and clear of the close button's
  // corner.
  popup.text_title = &ViewBuilder::Text(card, "Title", "", heading, 140, 40, kWidth - 280, 100);
  ViewBuilder::Rule(card, 60, 156, kWidth - 120);
  Button& close = ViewBuilder::CloseButton(card, kWidth);
  close.onClick = [&popup] { popup.OnClose(); };

  GameObject& field = ViewBuilder::Node(card, "Input", kFieldX, kFieldY, kFieldWidth, kFieldHeight);
  popup.input = &field.AddComponent<TextInput>();
  popup.input->style = ViewBuilder::Style(type_size::Heading, FontFace::Serif);
  popup.input->style.wrap = false;
  popup.input->style.vertical_align = TextVerticalAlign::Middle;
  popup.input->max_length = kMaxNameLength;
  popup.input->onSubmit = [&popup](const std::string&) { popup.OnClick_Ok(); };
  // Copied from the input's style so the proposed name looks like typed text, apart from its faded
  // colour and the shrinking.
  TextStyle proposed = popup.input->style;
  proposed.color = palette::FadedInk;
  proposed.shrink_to_fit = true;
  popup.input_base = &ViewBuilder::Text(field, "Proposed", "", proposed, 18, 0, kFieldWidth - 36, kFieldHeight);

  Button& ok = ViewBuilder::LidButton(card, "OK", e_Language::OK, Button::Look::Ink, (kWidth - 320) / 2,
                                      kHeight - 56 - layout::TouchTarget, 320, "check-mark");
  ok.onClick = [&popup] { popup.OnClick_Ok(); };
}

void Popup_ChangeName::Show(const std::string& title, const std::string& name) {
  text_title->SetText(title);
  input_base->SetText(name);
  // Clears what was typed at an earlier opening, so the proposed name counts again.
  input->SetText("");
}

void Popup_ChangeName::Initialize_Captain(d_Sailor& _data) {
  Show(l_Language::GetLanguage(e_Language::ChangeCaptainName), _data.name);
  // Only the address is kept, so the sailor must live until OK is pressed or the popup is
  // initialized again.
  sailor_data = &_data;
  callback_change_name = {};
}

void Popup_ChangeName::Initialize(const std::string& title, const std::string& name,
                                  std::function<void(const std::string&)> callback) {
  Show(title, name);
  sailor_data = nullptr;
  callback_change_name = std::move(callback);
}

std::string Popup_ChangeName::FinalName() const {
  // Text still being composed counts as typed: "An" with "na" in composition gives "Anna", while
  // nothing in either gives the proposed name.
  const std::string typed = input->text() + input->composition();
  return typed.empty() ? input_base->text() : typed;
}

void Popup_ChangeName::Update() {
  // Checked every frame, and against the composition too, so the proposed name vanishes at the
  // first keystroke of an IME and returns when the field is emptied.
  input_base->gameObject().SetActive(input->text().empty() && input->composition().empty());
}

void Popup_ChangeName::OnClick_Ok() {
  const std::string name = FinalName();
  if (sailor_data) {
    auto* page = UIManager::I()->Show_Paper<Paper_Story>(true, eUI_Paper::Page_Story);
    // Without the page the sailor keeps the old name and the popup stays as it is.
    if (!page) return;
    // The name is written first, because the page is set up from this same record.
    sailor_data->name = name;
    page->Initialize_New(*sailor_data);
    AnalysisManager::I()->SendEvent(eAnalysisCode::Cap_Select_00);
    return;
  }
  if (callback_change_name) {
    // Moved to a local so the running function stays alive even if it initializes this popup again
    // with another callback.
    std::function<void(const std::string&)> callback = std::move(callback_change_name);
    callback(name);
  }
  OnClose();
}

}  // namespace tidebook
