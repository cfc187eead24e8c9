/*
 * Keeps committed text and the IME's unfinished composition apart and draws them as one line.
 * Focus makes the field the input target; OnTextInput, OnTextComposition and OnKey then change the
 * two strings, with committed changes going through SetText, which enforces max_length and calls
 * onChanged. Losing focus commits the composition. Without a current Application the field cannot
 * take focus and draws only its box.
 */
#include "engine/widgets/TextInput.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Fingerprint.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/render/Palette.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Utf8.h"

namespace tidebook {

namespace {
constexpr float kPadding = 18.0f;
}

TextInput::TextInput() {
  style.wrap = false;
  style.vertical_align = TextVerticalAlign::Middle;
}

void TextInput::SetText(std::string text) {
  // With max_length 3 and "abc" in the field, typing "d" is cut back to "abc", which equals text_,
  // so onChanged stays silent. A composition counts against the limit only once it is committed.
  if (max_length > 0) {
    while (Utf8::CountCodePoints(text) > max_length) text = Utf8::DropLast(text);
  }
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
  if (onChanged) onChanged(text_);
}

bool TextInput::focused() const {
  Application* application = Application::Current();
  return application && application->input().focus() == this;
}

void TextInput::Focus() {
  Application* application = Application::Current();
  if (!application) return;
  application->input().SetFocus(this);
  // The IME places its candidate window by window coordinates.
  const RectF area = CompositionArea();
  // Both corners are converted, so the size follows the canvas-to-window scale as well as the
  // position.
  const Vector2 top_left = application->CanvasToWindow({area.x, area.y});
  const Vector2 bottom_right = application->CanvasToWindow({area.Right(), area.Bottom()});
  SDL_Rect rect{static_cast<int>(top_left.x), static_cast<int>(top_left.y),
                static_cast<int>(bottom_right.x - top_left.x), static_cast<int>(bottom_right.y - top_left.y)};
  SDL_SetTextInputRect(&rect);
}

void TextInput::OnClick(const PointerEvent& /*event*/) { Focus(); }

void TextInput::OnTextInput(std::string_view utf8) {
  // The commit replaces the composition; left in place, it would be drawn after the new text and
  // OnFocusLost would append it as well.
  composition_.clear();
  SetText(text_ + std::string(utf8));
}

void TextInput::OnTextComposition(std::string_view utf8) { composition_ = std::string(utf8);
  Invalidate();
}

bool TextInput::OnKey(int sdl_keycode) {
  if (sdl_keycode == SDLK_BACKSPACE) {
    if (!composition_.empty()) return true;  // the IME edits its own composition
    SetText(Utf8::DropLast(text_));
    return true;
  }
  if (sdl_keycode == SDLK_RETURN || sdl_keycode == SDLK_KP_ENTER) {
    // onSubmit gets the committed text only, and runs before this method gives up the focus.
    if (onSubmit) onSubmit(text_);
    if (Application* application = Application::Current()) application->input().SetFocus(nullptr);
    return true;
  }
  return false;
}

// What is being composed is on screen as part of the text, so leaving the field keeps it.
void TextInput::OnFocusLost() {
  if (composition_.empty()) return;
  // composition_ is emptied before SetText, so an onChanged handler sees it empty and a repeated
  // call adds nothing.
  std::string composed = std::exchange(composition_, std::string());
  SetText(text_ + composed);
}

RectF TextInput::CompositionArea() const { return ObjectSpace::CanvasBounds(gameObject()); }

void TextInput::OnDisable() {
  // focused() is true only with a current Application, so the pointer needs no second check.
  if (focused()) Application::Current()->input().SetFocus(nullptr);
}

void TextInput::Draw(const DrawContext& context) {
  Renderer& renderer = context.renderer;
  const RectF& rect = context.rect;
  const float alpha = context.alpha;
  const bool has_focus = focused();
  const float border = has_focus ? 4.0f : 2.0f;
  renderer.FillRoundedRect(rect, 12, (has_focus ? palette::Brass : palette::FadedInk).WithAlpha(alpha), context.transform);
  // The inset leaves a rim of the first fill as the border; the radius shrinks by the same amount
  // to keep the corners concentric.
  renderer.FillRoundedRect(rect.Inset(border, border, border, border), 12 - border, palette::Parchment.WithAlpha(alpha),
                           context.transform);
  Application* application = Application::Current();
  // Leaves before PushClip, so push and pop stay paired.
  if (!application) return;
  TextRenderer& text = application->text();
  const RectF inner = rect.Inset(kPadding, 0, kPadding, 0);
  renderer.PushClip(inner, context.transform);
  const bool empty = text_.empty() && composition_.empty();
  TextStyle drawn = style;
  if (empty) drawn.color = palette::FadedInk;
  const std::string shown = empty ? placeholder : text_;
  float committed_width = 0.0f;
  float composed_width = 0.0f;
  // For the placeholder both widths stay 0, so a long one is clipped at the right, not scrolled.
  if (!empty) {
    committed_width = text.MeasureWidth(text_, style.face, style.size);
    composed_width = text.MeasureWidth(composition_, style.face, style.size);
  }
  // Long text scrolls left so the end being typed stays in sight.
  const float overflow = std::max(0.0f, committed_width + composed_width + 4 - inner.w);
  // With 300 inside and 320 of text, overflow is 24; the caret then starts at 298 and, being 2
  // wide, ends on the edge.
  const float x = inner.x - overflow;
  const float line_h = TextRenderer::LineHeight(style.size, style.line_spacing);
  const float y = rect.y + (rect.h - line_h) * 0.5f;
  auto draw_run = [&](const std::string& run, float at, const TextStyle& run_style) {
    if (run.empty()) return;
    auto block = text.Render(run, run_style, {0, 0});
    if (block && block->texture) {
      renderer.DrawTexture(*block->texture, {at, y, block->size.x, block->size.y}, context.transform,
                           run_style.color.WithAlpha(alpha));
    }
  };
  draw_run(shown, x, drawn);
  if (!composition_.empty()) {
    draw_run(composition_, x + committed_width, style);
    renderer.FillRect({x + committed_width, y + line_h - 6, composed_width, 2}, style.color.WithAlpha(alpha), context.transform);
  }
  if (has_focus) {
    const float caret_x = empty ? inner.x : x + committed_width + composed_width + 2;
    renderer.FillRect({caret_x, y + line_h * 0.15f, 2, line_h * 0.7f}, palette::Ink.WithAlpha(alpha), context.transform);
  }
  renderer.PopClip();
}

std::uint64_t TextInput::StateHash() const {
  Fingerprint fingerprint;
  // text_ and composition_ are not hashed; SetText and OnTextComposition call Invalidate for them.
  fingerprint.Add(std::string_view(placeholder)).Add(static_cast<std::uint64_t>(max_length));
  style.AddTo(fingerprint);
  return fingerprint.value();
}

}  // namespace tidebook
