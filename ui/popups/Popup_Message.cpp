/*
 * Shows a message and, if a callback came with it, asks for confirmation. BuildView puts both
 * buttons at x 0, and Initialize sets the text, decides whether Cancel is shown and moves the
 * buttons to their final places, so it has to run before the popup is of use. OK runs the callback
 * and then closes; Cancel drops it and closes.
 */
#include "ui/popups/Popup_Message.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/GameManager.h"
#include "frame/InGameManager.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/port/PortLook.h"

namespace tidebook {

namespace {
constexpr float kWidth = 880.0f;
constexpr float kHeight = 480.0f;
constexpr float kButtonW = 320.0f;
constexpr float kButtonY = 340.0f;
constexpr float kButtonGap = 48.0f;
}  // namespace

void Popup_Message::BuildView(GameObject& view) {
  Popup_Message& popup = view.AddComponent<Popup_Message>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  TextStyle body = ViewBuilder::Style(type_size::Body, FontFace::Serif, TextAlign::Center);
  body.vertical_align = TextVerticalAlign::Middle;
  body.shrink_to_fit = true;
  popup.text_message = &ViewBuilder::Text(card, "Message", "", body, 64, 56, kWidth - 128, 240);
  popup.button_cancel = &ViewBuilder::LidButton(card, "Cancel", PortLook::Text(PortText::Cancel),
                                                Button::Look::Parchment, 0, kButtonY, kButtonW);
  popup.button_cancel->onClick = [&popup] { popup.OnClick_Cancel(); };
  popup.button_ok = &ViewBuilder::LidButton(card, "OK", e_Language::OK, Button::Look::Ink, 0, kButtonY, kButtonW);
  popup.button_ok->onClick = [&popup] { popup.OnClick_Ok(); };
  popup.button_ok->gameObject().AddComponent<TutorialTarget>("obj_tuto_7_9");
}

void Popup_Message::Initialize(const std::string& message, std::function<void()> callback) {
  text_message->SetText(message);
  callback_ok = std::move(callback);
  // A plain notice has OK alone in the middle; a confirmation puts Cancel to its left.
  const bool confirms = static_cast<bool>(callback_ok);
  button_cancel->gameObject().SetActive(confirms);
  // Two buttons and the gap take 2 * 320 + 48 = 688 of the 880, so Cancel starts at 96 and OK at
  // 96 + 320 + 48 = 464. OK alone starts at (880 - 320) / 2 = 280.
  const float pair = 2 * kButtonW + kButtonGap;
  button_cancel->gameObject().transform().position.x = (kWidth - pair) / 2;
  button_ok->gameObject().transform().position.x = confirms ? (kWidth - pair) / 2 + kButtonW + kButtonGap : (kWidth - kButtonW) / 2;
}

void Popup_Message::OnClick_Ok() {
  if (callback_ok) {
    // Moved into a local so that the function being run stays alive even if it sets callback_ok
    // anew, for example by calling Initialize on this popup.
    std::function<void()> callback = std::move(callback_ok);
    callback();
  }
  OnClose();
  // A message about a broken save can come before there is a game to report to.
  if (GameManager::I()->DataController()) InGameManager::I()->NextTutorial(eTutorial::Tuto7_9);
}

void Popup_Message::OnClick_Cancel() {
  // Releases the callback, and whatever it captured, before the popup closes.
  callback_ok = nullptr;
  OnClose();
}

}  // namespace tidebook
