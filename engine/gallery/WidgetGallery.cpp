/*
 * Builds catalogue spreads of an open book as object trees in a World. Build looks the page name
 * up in the Pages table, makes a book with an empty spread, and hands that spread and the texts of
 * the chosen language to one builder function. The builders place widgets by plain numbers in page
 * units through a few small helpers, except where a layout group or scroll list arranges its
 * children. BuildCurl reuses two of those builders to fill the spreads before and after a page
 * turn. Objects are found again by child name, so a name given at creation has to match its later
 * lookup.
 */
#include "engine/gallery/WidgetGallery.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/render/PageCurlView.h"
#include "engine/render/Palette.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace tidebook {

namespace {

using Language = WidgetGallery::Language;

// Book geometry on the canvas: two pages around the spine.
constexpr float kBookTop = 28.0f;
constexpr float kBookHeight = 1024.0f;
// Two pages of 916 make 1832 units; starting at 44 they end at 1876, which leaves the same 44 free
// on the right of a 1920-wide canvas.
constexpr float kPageWidth = 916.0f;
constexpr float kLeftPageX = 44.0f;

// TextsFor fills this by position, so the order of the fields is the order of the strings there. A
// field added or moved here must be added or moved in both languages, or later strings slide into
// the wrong field and still compile.
struct Texts {
  std::string title, heading, body, small, paragraph, numbers, confirm, cancel, locked, danger, icon_button,
      volume, music, effects, progress, language_label, name_label, name_value, name_placeholder, composing,
      list_title, cell_name, cell_detail, crew, ships, popup_title, popup_body, gold_caption, shrink;
  std::vector<std::string> languages;
};

// Both tables are function statics, built on the first call and kept until the program ends.
// Callers may therefore hold on to the returned reference, as the roster binder in BuildLists
// does. Any value other than Korean gets English.
const Texts& TextsFor(Language language) {
  static const Texts english{
      "The Tidebook", "Port of Saltmere", "The tide turns at dawn; the crew waits on the quay.",
      "Small print: rations for three days", 
      "Fog lay thick on the harbour when the Gull's Rest came in, her sails grey with salt and her crew "
      "too tired to sing. Captain Maren counted the barrels twice before she let anyone ashore.",
      "12,480  +350  -75  (3/4)  87%", "Set Sail", "Cancel", "Locked", "Abandon Ship", "Tavern",
      "Volume", "Music", "Sound effects", "Hull", "Language", "Captain's name", "Maren Holt", "Type a name",
      "", "Crew roster", "Sailor", "Level", "Crew", "Ships",
      "Recruit a sailor?", "A weathered harpooner offers to join for 120 gold. She asks for a bunk near the galley.",
      "Gold", "A caption far too long for the narrow label it sits in",
      {"English", "Korean"}};
  static const Texts korean{
      "물때의 책", "솔트미어 항구", "새벽에 물때가 바뀌면 선원들이 부두에서 기다린다.",
      "작은 글씨: 사흘치 식량",
      "갈매기의 쉼터(Gull's Rest)호가 들어올 때 항구에는 안개가 짙게 깔려 있었다. 돛은 소금기로 잿빛이었고 선원들은 노래할 "
      "힘도 없었다. 마렌 선장은 통을 두 번 세고 나서야 선원들을 뭍에 내보냈다.",
      "12,480  +350  -75  (3/4)  87%", "출항", "취소", "잠김", "배를 버린다", "선술집",
      "음량", "배경음악", "효과음", "선체", "언어", "선장 이름", "마렌 홀트", "이름을 입력하세요",
      "한", "선원 명단", "선원", "레벨", "선원", "배",
      "선원을 고용할까요?", "노련한 작살잡이가 120골드에 합류하겠다고 한다. 조리실 옆 침상을 원한다.",
      "골드", "좁은 라벨에 들어가기에는 너무 긴 설명 문구입니다",
      {"영어", "한국어"}};
  return language == Language::Korean ? korean : english;
}

// Anchor and pivot both sit at the zero corner, so x and y run from the parent's corner to the
// node's own. A negative value is allowed and lets a child stick out, as the count badge does.
GameObject& Node(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
  GameObject& node = parent.CreateChild(name);
  node.transform().anchor = {0, 0};
  node.transform().pivot = {0, 0};
  node.transform().position = {x, y};
  node.transform().size = {w, h};
  return node;
}

// Sets four fields only; wrapping, vertical alignment and shrinking keep the defaults of TextStyle
// until the caller changes them on the returned copy.
TextStyle Style(float size, FontFace face = FontFace::Serif, TextAlign align = TextAlign::Left,
                Color color = palette::Ink) {
  TextStyle style;
  style.size = size;
  style.face = face;
  style.align = align;
  style.color = color;
  return style;
}

// Returns the label so that a caller can still adjust its style after creation, as the slider
// captions do.
Label& Text(GameObject& parent, const std::string& name, const std::string& text, const TextStyle& style,
            float x, float y, float w, float h) {
  return Node(parent, name, x, y, w, h).AddComponent<Label>(text, style);
}

// A caption in the button's content colour, centred, with an optional icon before it.
Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption, Button::Look look,
                   float x, float y, float w, const std::string& icon = "", bool enabled = true) {
  GameObject& node = Node(parent, name, x, y, w, layout::TouchTarget);
  auto& button = node.AddComponent<Button>(look);
  // This comes before ContentColor is read, so whatever the disabled state does to the colour is
  // already in it. The icon and caption take that colour once, here; a later change of the
  // button's state does not pass through this function again.
  button.SetInteractable(enabled);
  const Color content = button.ContentColor();
  float text_x = 16;
  if (!icon.empty()) {
    Node(node, "Icon", 22, 16, 52, 52).AddComponent<Image>().SetIcon(icon, content);
    // Without an icon the caption keeps 16 units on either side; with one it starts at 70. A
    // 380-wide button thus leaves 348 or 294 units for the text.
    text_x = 70;
  }
  TextStyle style = Style(type_size::Body, FontFace::SerifBold, TextAlign::Center, content);
  style.vertical_align = TextVerticalAlign::Middle;
  // One line that shrinks to the width left, since the same button carries captions of different
  // lengths in the two languages.
  style.wrap = false;
  style.shrink_to_fit = true;
  // The box is 6 units shorter than the button, which puts the middle-aligned text 3 units above
  // the button's own middle.
  Text(node, "Label", caption, style, text_x, 0, w - text_x - 16, layout::TouchTarget - 6);
  return button;
}

void Rule(GameObject& parent, float x, float y, float w) {
  Node(parent, "Rule", x, y, w, 3).AddComponent<Image>().color = palette::Brass;
}

// A spread is the two pages side by side; content sits inside each page's 48-unit margins.
GameObject& LeftPage(GameObject& spread) { return *spread.FindChild("PageLeft"); }
// Both lookups depend on the child names that BuildSpread gives its pages, so a spread passed to a
// builder must come from there.
GameObject& RightPage(GameObject& spread) { return *spread.FindChild("PageRight"); }

// The right page starts exactly where the left one ends, at 916, so the two meet at the spine.
// With 48 units of margin on both sides, 820 are left on each page, the width that recurs in the
// builders.
GameObject& BuildSpread(GameObject& parent, const std::string& name) {
  GameObject& spread = Node(parent, name, 0, 0, kPageWidth * 2, kBookHeight);
  Node(spread, "PageLeft", 0, 0, kPageWidth, kBookHeight).AddComponent<Panel>(Panel::Look::PageLeft);
  Node(spread, "PageRight", kPageWidth, 0, kPageWidth, kBookHeight).AddComponent<Panel>(Panel::Look::PageRight);
  return spread;
}

// Also serves as the backdrop of the popup page and as the page being turned in BuildCurl, so a
// change here shows in those two as well.
void BuildType(GameObject& spread, const Texts& t) {
  GameObject& left = LeftPage(spread);
  Text(left, "Title", t.title, Style(type_size::Title, FontFace::SerifBold), 48, 56, 820, 90);
  Rule(left, 48, 150, 820);
  Text(left, "Heading", t.heading, Style(type_size::Heading, FontFace::SerifBold), 48, 176, 820, 60);
  Text(left, "Body", t.body, Style(type_size::Body), 48, 250, 820, 90);
  Text(left, "Small", t.small, Style(type_size::Small, FontFace::Serif, TextAlign::Left, palette::FadedInk), 48, 350, 820, 40);
  Text(left, "Numbers", t.numbers, Style(type_size::Body, FontFace::GothicBold, TextAlign::Left, palette::Sea), 48, 410, 820, 50);
  Text(left, "Paragraph", t.paragraph, Style(type_size::Body), 48, 480, 820, 420);

  GameObject& right = RightPage(spread);
  Text(right, "AlignLeft", t.body, Style(type_size::Body, FontFace::Serif, TextAlign::Left), 48, 56, 400, 170);
  // Two columns of 400 with a gap of 20 fill the 820 units: 48 to 448 and 468 to 868.
  Text(right, "AlignRight", t.body, Style(type_size::Body, FontFace::Serif, TextAlign::Right), 468, 56, 400, 170);
  Text(right, "AlignCenter", t.body, Style(type_size::Body, FontFace::Serif, TextAlign::Center), 48, 250, 820, 100);
  Node(right, "ShrinkBox", 48, 390, 420, 60).AddComponent<Panel>(Panel::Look::Inset);
  // The caption is too long for its box at heading size. With wrapping off it has to shrink to
  // fit, and min_size sets 18 as the lower bound.
  TextStyle shrink = Style(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  shrink.shrink_to_fit = true;
  shrink.wrap = false;
  shrink.min_size = 18;
  shrink.vertical_align = TextVerticalAlign::Middle;
  // The text box is inset 8 units on each side of the 420-wide panel behind it: 56 to 460 inside
  // 48 to 468.
  Text(right, "Shrunk", t.shrink, shrink, 56, 390, 404, 60);
  Text(right, "Good", "+350", Style(type_size::Heading, FontFace::GothicBold, TextAlign::Left, palette::Moss), 520, 390, 160, 60);
  Text(right, "Bad", "-75", Style(type_size::Heading, FontFace::GothicBold, TextAlign::Left, palette::SignalRed), 700, 390, 160, 60);
}

void BuildButtons(GameObject& spread, const Texts& t) {
  GameObject& left = LeftPage(spread);
  Text(left, "Title", t.heading, Style(type_size::Heading, FontFace::SerifBold), 48, 56, 820, 60);
  Rule(left, 48, 124, 820);
  MakeButton(left, "Confirm", t.confirm, Button::Look::Ink, 48, 170, 380, "sailboat");
  MakeButton(left, "Cancel", t.cancel, Button::Look::Parchment, 468, 170, 380);
  MakeButton(left, "Tavern", t.icon_button, Button::Look::Brass, 48, 300, 380, "beer-stein");
  MakeButton(left, "Danger", t.danger, Button::Look::Danger, 468, 300, 380, "sinking-ship");
  MakeButton(left, "Locked", t.locked, Button::Look::Ink, 48, 430, 380, "padlock", false);
  Button& pressed = MakeButton(left, "Pressed", t.confirm, Button::Look::Ink, 468, 430, 380);
  // The press is sent straight to the button and no release follows, so the button stays in its
  // pressed state for as long as the page is shown.
  pressed.OnPointerDown({});

  GameObject& right = RightPage(spread);
  Text(right, "IconButtons", t.ships, Style(type_size::Heading, FontFace::SerifBold), 48, 56, 820, 60);
  Rule(right, 48, 124, 820);
  const char* icons[] = {"ship-wheel", "anchor", "compass", "treasure-map", "two-coins", "settings-knobs"};
  for (int i = 0; i < 6; ++i) {
    // A step of 136 leaves 24 units between the 112-wide buttons; the sixth runs from 728 to 840
    // and still ends inside the page margin at 868.
    GameObject& node = Node(right, "IconButton" + std::to_string(i), 48 + i * 136.0f, 170, 112, 112);
    auto& button = node.AddComponent<Button>(i % 2 ? Button::Look::Parchment : Button::Look::Ink);
    // The icon has 22 units free on each side but 18 above and 26 below, so it sits 4 units higher
    // than the button's middle.
    Node(node, "Icon", 22, 18, 68, 68).AddComponent<Image>().SetIcon(icons[i], button.ContentColor());
  }
  // A round badge with a count, as on the port's facilities.
  GameObject& badge_host = Node(right, "Badge", 48, 340, 112, 112);
  badge_host.AddComponent<Button>(Button::Look::Ink);
  Node(badge_host, "Icon", 22, 18, 68, 68).AddComponent<Image>().SetIcon("beer-stein", palette::Parchment);
  // At 78 and -14 the 48-unit badge reaches 14 units past the right edge and the top edge of its
  // 112-unit host.
  GameObject& badge = Node(badge_host, "Count", 78, -14, 48, 48);
  badge.AddComponent<Panel>(Panel::Look::Badge);
  TextStyle count = Style(type_size::Small, FontFace::GothicBold, TextAlign::Center, palette::Parchment);
  count.vertical_align = TextVerticalAlign::Middle;
  Text(badge, "Label", "3", count, 0, 0, 48, 46);
}

void BuildControls(GameObject& spread, const Texts& t) {
  GameObject& left = LeftPage(spread);
  Text(left, "Title", t.volume, Style(type_size::Heading, FontFace::SerifBold), 48, 56, 820, 60);
  Rule(left, 48, 124, 820);
  // The caption is as tall as the slider beside it, 88 units, so aligning it to the middle puts
  // both on one line.
  Text(left, "MusicLabel", t.music, Style(type_size::Body), 48, 170, 300, 88).mutableStyle().vertical_align =
      TextVerticalAlign::Middle;
  Node(left, "MusicSlider", 340, 170, 520, 88).AddComponent<Slider>(0, 1, 0.7f);
  Text(left, "EffectsLabel", t.effects, Style(type_size::Body), 48, 280, 300, 88).mutableStyle().vertical_align =
      TextVerticalAlign::Middle;
  Node(left, "EffectsSlider", 340, 280, 520, 88).AddComponent<Slider>(0, 1, 0.25f);
  Node(left, "MusicToggle", 48, 400, 140, 88).AddComponent<Toggle>(true);
  Node(left, "EffectsToggle", 220, 400, 140, 88).AddComponent<Toggle>(false);
  Text(left, "HullLabel", t.progress, Style(type_size::Body), 48, 530, 300, 50);
  Node(left, "Hull", 48, 590, 820, 40).AddComponent<ProgressBar>(0.72f, palette::Moss);
  Node(left, "Danger", 48, 660, 820, 40).AddComponent<ProgressBar>(0.18f, palette::SignalRed);
  Node(left, "Experience", 48, 730, 820, 28).AddComponent<ProgressBar>(0.45f, palette::Brass);

  GameObject& right = RightPage(spread);
  Text(right, "NameLabel", t.name_label, Style(type_size::Body), 48, 56, 820, 50);
  auto& filled = Node(right, "NameInput", 48, 110, 820, 88).AddComponent<TextInput>();
  filled.SetText(t.name_value);
  // Feeds the field directly, with no router or focus involved. The Korean texts carry a syllable
  // here, so their page also shows text that is still being composed after the name.
  if (!t.composing.empty()) filled.OnTextComposition(t.composing);
  auto& empty = Node(right, "EmptyInput", 48, 220, 820, 88).AddComponent<TextInput>();
  empty.placeholder = t.name_placeholder;
  Text(right, "LanguageLabel", t.language_label, Style(type_size::Body), 48, 350, 820, 50);
  auto& dropdown = Node(right, "Language", 48, 404, 420, 88).AddComponent<Dropdown>(t.languages, 1);
  // Opened by hand, since nobody clicks in the gallery and the list of choices is part of what the
  // page shows.
  dropdown.Open();
}

void BuildLists(GameObject& spread, const Texts& t) {
  GameObject& left = LeftPage(spread);
  Text(left, "Title", t.list_title, Style(type_size::Heading, FontFace::SerifBold), 48, 56, 820, 60);
  Rule(left, 48, 124, 820);
  GameObject& frame = Node(left, "RosterFrame", 48, 150, 820, 820);
  frame.AddComponent<Panel>(Panel::Look::Inset);
  GameObject& roster = Node(frame, "Roster", 0, 0, 820, 820);
  auto& list = roster.AddComponent<ScrollList>(ScrollList::Axis::Vertical, 120, 12);
  // Static, so the binder can use the array without capturing it and can still run after this
  // function has returned.
  static const char* const classes[] = {"pirate-captain", "harpoon-trident", "cannon", "compass", "cook", "medical-pack"};
  // The builder makes the parts of a cell once, without content; the binder below finds them by
  // these names and fills them in for an index. A part renamed here must be renamed there too.
  list.SetCellBuilder([](GameObject& cell) {
    cell.AddComponent<Button>(Button::Look::Parchment);
    Node(cell, "Portrait", 20, 14, 84, 84).AddComponent<Image>();
    Node(cell, "Name", 124, 10, 420, 50).AddComponent<Label>("", Style(type_size::Body, FontFace::SerifBold));
    Node(cell, "Detail", 124, 58, 420, 40).AddComponent<Label>("", Style(type_size::Small, FontFace::Serif, TextAlign::Left, palette::FadedInk));
    Node(cell, "Morale", 560, 36, 200, 28).AddComponent<ProgressBar>();
  });
  // Captures the texts by reference although the list outlives this call. That holds because
  // TextsFor returns static tables; a Texts built on the stack would leave the reference dangling.
  // Everything that depends on the index is set on each call, so a cell bound again keeps nothing
  // from its former row.
  list.SetCellBinder([&t](GameObject& cell, int index) {
    cell.FindChild("Portrait")->GetComponent<Image>()->SetIcon(classes[index % 6], palette::Ink);
    cell.FindChild("Name")->GetComponent<Label>()->SetText(t.cell_name + " " + std::to_string(index + 1));
    // Levels run from 1 to 9 and start over: index 8 gives 9, index 9 gives 1.
    cell.FindChild("Detail")->GetComponent<Label>()->SetText(t.cell_detail + " " + std::to_string(1 + index % 9));
    // Seven values from 0.2 to 0.98, so the bar never runs empty or over: index 6 gives 0.2 + 0.13
    // * 6 = 0.98.
    cell.FindChild("Morale")->GetComponent<ProgressBar>()->SetValue(0.2f + 0.13f * (index % 7));
  });
  // The count and the refill come after both callbacks are set, because filling the list needs
  // them to make and fill its cells.
  list.SetTotalCount(1000);
  list.RefillFromStart();
  // Half of the 132 units from one row to the next (120 + 12), so the first row is cut through at
  // the frame's top edge.
  list.SetScrollOffset(66);

  GameObject& right = RightPage(spread);
  Text(right, "ShipsTitle", t.ships, Style(type_size::Heading, FontFace::SerifBold), 48, 56, 820, 60);
  GameObject& strip = Node(right, "Ships", 48, 130, 820, 200);
  strip.AddComponent<Panel>(Panel::Look::Inset);
  auto& ships = strip.AddComponent<ScrollList>(ScrollList::Axis::Horizontal, 170, 16);
  static const char* const hulls[] = {"sailboat", "shooner-sailboat", "galleon", "battleship", "cargo-ship", "iron-hulled-warship", "ship-wreck"};
  ships.SetCellBuilder([](GameObject& cell) {
    cell.AddComponent<Button>(Button::Look::Ink);
    // With 25 units on both sides the 120-unit icon fills the 170-unit cell width given to the
    // list.
    Node(cell, "Icon", 25, 20, 120, 120).AddComponent<Image>();
  });
  ships.SetCellBinder([](GameObject& cell, int index) {
    cell.FindChild("Icon")->GetComponent<Image>()->SetIcon(hulls[index % 7], palette::Parchment);
  });
  // Seven cells of 170 with six gaps of 16 need 1286 units, more than the strip's 820, so part of
  // the row lies beyond the edge until it is scrolled.
  ships.SetTotalCount(7);
  ships.RefillFromStart();

  Text(right, "CrewTitle", t.crew, Style(type_size::Heading, FontFace::SerifBold), 48, 360, 820, 60);
  GameObject& grid = Node(right, "Grid", 48, 430, 820, 520);
  auto& group = grid.AddComponent<LayoutGroup>(LayoutGroup::Kind::Grid, 20);
  // Five cells would need 5 * 150 + 4 * 20 = 830 units, just over the 820 available, so four fit
  // in a row. Ten cells then take three rows, 490 units of the 520.
  group.cell_size = {150, 150};
  group.align = LayoutGroup::Align::Center;
  static const char* const crew[] = {"pirate-captain", "cowled", "pistol-gun", "hammer-nails", "cook", "parrot-head",
                                     "crossed-swords", "spyglass", "scroll-unfurled", "rope-coil"};
  for (int i = 0; i < 10; ++i) {
    // No position is given here, unlike with Node: placing the cells is the group's work.
    GameObject& cell = grid.CreateChild("Crew" + std::to_string(i));
    cell.transform().pivot = {0, 0};
    cell.AddComponent<Panel>(Panel::Look::Inset);
    GameObject& icon = cell.CreateChild("Icon");
    icon.transform().size = {100, 100};
    icon.AddComponent<Image>().SetIcon(crew[i], i == 3 ? palette::FadedInk : palette::Ink);
  }
  // Has to follow the loop, since the cells it places must exist by then.
  group.Arrange();
}

// One table of 24 pictures feeds both pages: the first 16 go large on the left, the other 8 small
// on the right. Both loops use fixed bounds, so a changed table needs them changed too.
void BuildIcons(GameObject& spread, const Texts& t) {
  static const char* const paths[] = {
      "Textures/ShipIcon/Sloop", "Textures/ShipIcon/Sloop_Off", "Textures/ShipIcon/Galleon", "Textures/ShipIcon/GhostShip",
      "Textures/ItemIcon/Disease", "Textures/ItemIcon/Injury", "Textures/ItemIcon/Drunken", "Textures/ItemIcon/Starving",
      "Textures/SailorMorale/Morale1", "Textures/SailorMorale/Morale3", "Textures/SailorMorale/Morale5",
      "Textures/SailorStat/Strength", "Textures/SailorStat/Sailing", "Textures/SailorStat/Luck",
      "Textures/CargoIcon/Rum", "Textures/PetIcon/Parrot", "Textures/EventIcon/Storm", "Textures/EventIcon/Treasure",
      "Textures/BattleIcon/Attack", "Textures/BattleIcon/Block", "Textures/SailorIcon/Surgeon",
      "Textures/SailorIcon/Cannoneer", "Textures/CaptainSelect/Navigator", "Textures/ItemIcon/NoSuchArt"};
  GameObject& left = LeftPage(spread);
  Text(left, "Title", t.title, Style(type_size::Heading, FontFace::SerifBold), 48, 56, 820, 60);
  Rule(left, 48, 124, 820);
  GameObject& grid = Node(left, "Icons", 48, 150, 820, 840);
  auto& group = grid.AddComponent<LayoutGroup>(LayoutGroup::Kind::Grid, 16);
  // Four cells and three gaps take 4 * 190 + 3 * 16 = 808 units, so the 16 pictures form a four by
  // four square that fits the 820 by 840 area.
  group.cell_size = {190, 190};
  for (int i = 0; i < 16; ++i) {
    GameObject& icon = grid.CreateChild("Icon" + std::to_string(i));
    icon.transform().pivot = {0, 0};
    icon.AddComponent<Image>().SetPicturePath(paths[i]);
  }
  group.Arrange();

  GameObject& right = RightPage(spread);
  GameObject& small = Node(right, "SmallIcons", 48, 150, 820, 400);
  auto& small_group = small.AddComponent<LayoutGroup>(LayoutGroup::Kind::Grid, 24);
  // Seven cells fit across (760 units) and eight would need 872, so the last picture starts a
  // second row.
  small_group.cell_size = {88, 88};
  for (int i = 16; i < 24; ++i) {
    GameObject& icon = small.CreateChild("Icon" + std::to_string(i));
    icon.transform().pivot = {0, 0};
    icon.AddComponent<Image>().SetPicturePath(paths[i]);
  }
  small_group.Arrange();
  // The same silhouette at three sizes, each rasterised for its own size.
  const float sizes[] = {48, 96, 192};
  float x = 48;
  for (float size : sizes) {
    Node(right, "Wheel" + std::to_string(static_cast<int>(size)), x, 560, size, size).AddComponent<Image>().SetIcon("ship-wheel", palette::Sea);
    // Each step adds the icon's own size and a gap of 40, which puts the three wheels at 48, 136
    // and 272.
    x += size + 40;
  }
  Text(right, "Caption", t.small, Style(type_size::Small, FontFace::Serif, TextAlign::Left, palette::FadedInk), 48, 800, 820, 40);
}

// Fills the spread as an ordinary page first, so that the popup has something to dim and cover.
void BuildPopup(GameObject& spread, const Texts& t) {
  BuildType(spread, t);
  // A root of its own and not a child of the spread, so it covers the whole canvas and not just
  // the book. It is therefore not reached through the Book object that BuildBook returns.
  GameObject& overlay = spread.world().CreateObject("Overlay");
  overlay.transform().size = {1920, 1080};
  overlay.AddComponent<Panel>(Panel::Look::Overlay);
  // Centred on the 1920 by 1080 overlay: 560 units are free on the left and right, 220 above and
  // below.
  GameObject& card = Node(overlay, "Popup", 560, 220, 800, 640);
  card.AddComponent<Panel>(Panel::Look::Card);
  Text(card, "Title", t.popup_title, Style(type_size::Heading, FontFace::SerifBold, TextAlign::Center), 60, 56, 680, 60);
  Node(card, "Portrait", 330, 130, 140, 140).AddComponent<Image>().SetPicturePath("Textures/SailorIcon/Harpooner");
  Text(card, "Body", t.popup_body, Style(type_size::Body, FontFace::Serif, TextAlign::Center), 70, 290, 660, 130);
  GameObject& price = Node(card, "Price", 300, 420, 200, 56);
  Node(price, "Coin", 0, 4, 48, 48).AddComponent<Image>().SetIcon("two-coins", palette::Brass);
  Text(price, "Amount", "120", Style(type_size::Heading, FontFace::GothicBold, TextAlign::Left, palette::Ink), 60, 0, 140, 56);
  MakeButton(card, "Cancel", t.cancel, Button::Look::Parchment, 70, 510, 300);
  // The two buttons take 70 to 370 and 430 to 730, which leaves equal margins of 70 in the
  // 800-wide card.
  MakeButton(card, "Confirm", t.confirm, Button::Look::Ink, 430, 510, 300, "two-coins");
}

using PageBuilder = std::function<void(GameObject&, const Texts&)>;

// The one place where a page is registered: both Build and PageNames read this table. Being a map,
// it is sorted by name, so the order of the entries here has no effect.
const std::map<std::string, PageBuilder>& Pages() {
  static const std::map<std::string, PageBuilder> pages{
      {"type", BuildType}, {"buttons", BuildButtons}, {"controls", BuildControls},
      {"lists", BuildLists}, {"icons", BuildIcons},   {"popup", BuildPopup}};
  return pages;
}

}  // namespace

// The names come in alphabetical order, beginning with "buttons" and ending with "type".
std::vector<std::string> WidgetGallery::PageNames() {
  std::vector<std::string> names;
  for (const auto& [name, build] : Pages()) names.push_back(name);
  return names;
}

// Gives back a book whose "Pages" child holds one empty "Spread". Build fills that spread, while
// BuildCurl removes it and puts its own two in its place.
GameObject& WidgetGallery::BuildBook(World& world) {
  GameObject& book = world.CreateObject("Book");
  book.transform().size = {ObjectSpace::kCanvasWidth, ObjectSpace::kCanvasHeight};
  // The page block's edge under the pages: a few darker sheets.
  GameObject& edge = Node(book, "Edge", kLeftPageX - 8, kBookTop + 6, kPageWidth * 2 + 16, kBookHeight + 8);
  edge.AddComponent<Image>().color = Color{0x8C, 0x76, 0x52, 255};
  GameObject& pages = Node(book, "Pages", kLeftPageX, kBookTop, kPageWidth * 2, kBookHeight);
  BuildSpread(pages, "Spread");
  return book;
}

bool WidgetGallery::Build(World& world, const std::string& page, Language language) {
  auto found = Pages().find(page);
  // Checked before anything is created, so an unknown name leaves the world as it was.
  if (found == Pages().end()) return false;
  GameObject& book = BuildBook(world);
  found->second(*book.FindChild("Pages/Spread"), TextsFor(language));
  return true;
}

std::vector<float> WidgetGallery::CurlSteps() { return {0.12f, 0.35f, 0.6f, 0.85f}; }

// Leaves the turn in mid-drag, since nothing here ends it. Progress is not clamped: below 0 or
// above 1 the corner would pass the ends of its path and the lift would change sign.
PageCurlView& WidgetGallery::BuildCurl(World& world, Language language, float progress) {
  GameObject& book = BuildBook(world);
  GameObject& pages = *book.FindChild("Pages");
  // The empty spread from BuildBook gives way to the two built below.
  world.Destroy(*pages.FindChild("Spread"));
  auto& curl = pages.AddComponent<PageCurlView>();
  curl.SetPageColour(palette::Parchment);
  const Texts& texts = TextsFor(language);
  GameObject& before = BuildSpread(pages, "Before");
  // The current spread is filled before it is handed to the curl, and the corners are read only
  // after UpdatePages.
  BuildType(before, texts);
  curl.SetCurrentPaper(before);
  curl.UpdatePages();
  GameObject& after = BuildSpread(pages, "After");
  BuildButtons(after, texts);
  // The corner travels from the bottom right to the bottom left, lifted on the way as a hand
  // would lift it.
  const Vector2 from = curl.BottomRight();
  const Vector2 to = curl.BottomLeft();
  // Half a sine wave: nothing at either end and at most 0.28 * 1024 = 286.7 units halfway. At
  // progress 0.6 the lift is about 272.7.
  const float lift = std::sin(progress * std::numbers::pi_v<float>) * kBookHeight * 0.28f;
  curl.BeginDrag(TurnDirection::Forward, after, {from.x + (to.x - from.x) * progress, from.y + lift});
  return curl;
}

}  // namespace tidebook
