/*
 * Shows the current choice as a caption and, on a click, builds the options as a separate object
 * in the world, sized to the whole canvas. Open creates that object, with a catcher for taps
 * outside and a card of buttons; a tap on an option runs Select and then Close, a tap elsewhere
 * only Close. list_ points to the open list, and since that is no child of the dropdown, the
 * dropdown itself has to take it down when it is disabled or destroyed.
 */
#include "engine/widgets/Dropdown.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/render/DrawLayer.h"
#include "engine/render/Palette.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

namespace tidebook {

namespace {

constexpr int kOpenListLayer = 1000;
constexpr float kOptionHeight = 88.0f;

// Behind the open options: a tap outside them closes the list and goes no further.
class OutsideCatcher : public Drawable, public PointerHandler {
 public:
  explicit OutsideCatcher(Dropdown& owner) : owner_(&owner) {}
  void Draw(const DrawContext&) override {}
  bool HitTest(Vector2, const RectF&) const override { return true; }
  bool HandlesPress() const override { return true; }
  void OnClick(const PointerEvent&) override { owner_->Close(); }

 private:
  Dropdown* owner_;
};

TextStyle CaptionStyle() {
  TextStyle style;
  style.vertical_align = TextVerticalAlign::Middle;
  style.wrap = false;
  style.shrink_to_fit = true;
  return style;
}

}  // namespace

// The inner max keeps the upper bound at 0 when there are no options, as std::clamp needs its
// bounds in order. With three options, 7 becomes 2.
Dropdown::Dropdown(std::vector<std::string> options, int selected)
    : options_(std::move(options)), selected_(std::clamp(selected, 0, std::max(0, static_cast<int>(options_.size()) - 1))) {}

void Dropdown::Awake() {
  GameObject& caption = gameObject().CreateChild("Caption");
  caption.transform().anchor = {0, 0};
  caption.transform().pivot = {0, 0};
  caption_ = &caption.AddComponent<Label>("", CaptionStyle());
  RefreshCaption();
}

void Dropdown::RefreshCaption() {
  // SetOptions and Select may run before Awake has made the label; Awake then shows their result.
  if (!caption_) return;
  const Vector2 size = gameObject().transform().size;
  caption_->gameObject().transform().position = {24, 0};
  caption_->gameObject().transform().size = {std::max(0.0f, size.x - 24 - 72), size.y};
  caption_->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(selected_)]);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  Invalidate();
  selected_ = std::clamp(selected_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  RefreshCaption();
}

void Dropdown::Select(int index, bool notify) {
  if (index < 0 || index >= static_cast<int>(options_.size())) return;
  const bool changed = index != selected_;
  selected_ = index;
  RefreshCaption();
  // Runs after the selection and caption are updated, so the handler sees the new state.
  if (changed && notify && onChanged) onChanged(selected_);
}

void Dropdown::OnClick(const PointerEvent& /*event*/) {
  if (IsOpen()) Close();
  else Open();
}

void Dropdown::Open() {
  if (IsOpen() || options_.empty()) return;
  World& world = gameObject().world();
  GameObject& list = world.CreateObject(gameObject().name() + "Options");
  list.AddComponent<DrawLayer>(kOpenListLayer);
  list.transform().size = {ObjectSpace::kCanvasWidth, ObjectSpace::kCanvasHeight};
  list.AddComponent<OutsideCatcher>(*this);
  list_ = &list;

  // The options hang below the dropdown, or above it when the canvas ends too soon.
  const RectF anchor = ObjectSpace::CanvasBounds(gameObject());
  const float height = kOptionHeight * options_.size();
  // Three options need 264 units; with less than that left under the dropdown, the card starts 264
  // above its top edge instead.
  const float top = anchor.Bottom() + height <= ObjectSpace::kCanvasHeight ? anchor.Bottom() : anchor.y - height;
  GameObject& card = list.CreateChild("Card");
  card.transform().anchor = {0, 0};
  card.transform().pivot = {0, 0};
  card.transform().position = {anchor.x, top};
  card.transform().size = {anchor.w, height};
  card.AddComponent<Panel>(Panel::Look::Inset);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    GameObject& option = card.CreateChild("Option" + std::to_string(i));
    option.transform().anchor = {0, 0};
    option.transform().pivot = {0, 0};
    option.transform().position = {0, kOptionHeight * i};
    option.transform().size = {anchor.w, kOptionHeight};
    // Only the current option gets a face; a Bare button draws nothing, so the card shows through.
    auto& button = option.AddComponent<Button>(static_cast<int>(i) == selected_ ? Button::Look::Brass : Button::Look::Bare);
    const int index = static_cast<int>(i);
    // Select comes first because Close destroys the list this button belongs to. Button::Click
    // runs a copy of the handler, so the captures outlive the button.
    button.onClick = [this, index] {
      Select(index);
      Close();
    };
    GameObject& text = option.CreateChild("Label");
    text.transform().anchor = {0, 0};
    text.transform().pivot = {0, 0};
    text.transform().position = {24, 0};
    text.transform().size = {anchor.w - 48, kOptionHeight};
    text.AddComponent<Label>(options_[i], CaptionStyle());
  }
}

void Dropdown::Close() {
  if (!list_) return;
  // list_ is cleared before the destruction, so a Close that happens during it returns at once.
  GameObject* list = std::exchange(list_, nullptr);
  list->world().Destroy(*list);
}

void Dropdown::OnDisable() { Close(); }

void Dropdown::OnDestroy() { Close(); }

void Dropdown::Draw(const DrawContext& context) {
  const RectF& rect = context.rect;
  const float alpha = context.alpha;
  context.renderer.FillRoundedRect(rect, 12, palette::FadedInk.WithAlpha(alpha), context.transform);
  context.renderer.FillRoundedRect(rect.Inset(0, 0, 0, 4), 12, palette::Panel.WithAlpha(alpha), context.transform);
  // A chevron pointing down (up while open).
  const float cx = rect.Right() - 44;
  const float cy = rect.y + rect.h * 0.5f - 2;
  // y grows downwards: with 1 the tip lies 6 below cy and the ends 6 above, and -1 turns that
  // over.
  const float dir = IsOpen() ? -1.0f : 1.0f;
  context.renderer.DrawLine({cx - 12, cy - 6 * dir}, {cx, cy + 6 * dir}, 4, palette::Ink.WithAlpha(alpha), context.transform);
  context.renderer.DrawLine({cx, cy + 6 * dir}, {cx + 12, cy - 6 * dir}, 4, palette::Ink.WithAlpha(alpha), context.transform);
}

}  // namespace tidebook
