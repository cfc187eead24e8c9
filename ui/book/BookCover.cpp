#include "ui/book/BookCover.h"

#include "platform/PlatformLog.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/World.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Mask.h"
#include "engine/render/Palette.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "frame/GameManager.h"
#include "records/FileManager.h"
#include "rules/DataController.h"
#include "services/AnalysisManager.h"
#include "services/SoundManager.h"
#include "tables/l_Language.h"
#include "ui/frame/Paper_Base.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

constexpr float kSpineX = ViewBuilder::kBookX + ViewBuilder::kPageWidth;
constexpr float kEdgeWidth = 18.0f;
constexpr float kShadowWidth = 40.0f;
// The wheel on the cover turns slowly while the tables load.
constexpr float kWheelDegreesPerSecond = 90.0f;
constexpr double kQuietLoadSeconds = 0.25;

const Color kLeather = Color::FromHex("#1F3F45");

void BuildBoard(GameObject& board) {
  const float w = board.transform().size.x;
  const float h = board.transform().size.y;
  board.AddComponent<Image>().color = kLeather;
  // A brass frame inset from the board's edge.
  GameObject& frame = ViewBuilder::Node(board, "Frame", 36, 36, w - 72, h - 72);
  for (auto [x, y, fw, fh] : {std::array<float, 4>{0, 0, w - 72, 4}, {0, h - 76, w - 72, 4}, {0, 0, 4, h - 72},
                              {w - 76, 0, 4, h - 72}}) {
    ViewBuilder::Node(frame, "Line", x, y, fw, fh).AddComponent<Image>().color = palette::Brass;
  }
  TextStyle title = ViewBuilder::Style(type_size::Title * 1.5f, FontFace::SerifBold, TextAlign::Center, palette::Brass);
  title.wrap = false;
  ViewBuilder::Text(board, "Title", "Tidebook", title, 60, 200, w - 120, 120);
  ViewBuilder::Rule(board, 200, 340, w - 400);
  ViewBuilder::Icon(board, "Emblem", "ship-wheel", palette::Brass, (w - 240) / 2, 400, 240);
}

}  // namespace

BookCover& BookCover::BuildView(GameObject& node) {
  Parts parts;
  GameObject& cover = ViewBuilder::Node(node, "Cover", 0, 0, node.transform().size.x, node.transform().size.y);
  parts.cover = &cover;
  // The whole canvas takes the touch that opens the book.
  cover.AddComponent<Image>().color = colors::Clear;

  // The desk where the left page will lie, folding away as the cover opens.
  GameObject& desk = ViewBuilder::Node(cover, "DeskLeft", ViewBuilder::kBookX - 8, 0, ViewBuilder::kPageWidth + 8,
                                       node.transform().size.y);
  desk.AddComponent<Mask>();
  // Tiles laid on the same grid as the desk around the book, so the two read as one surface.
  if (Application* app = Application::Current()) {
    TexturePtr wood = app->art().GeneratedTexture(ArtLibrary::Generated::Desk);
    const float tile = static_cast<float>(wood->width());
    for (float y = 0; y < desk.transform().size.y; y += tile) {
      for (float x = 0; x < ViewBuilder::kBookX + ViewBuilder::kPageWidth; x += tile) {
        GameObject& piece = ViewBuilder::Node(desk, "Wood", x - desk.transform().position.x, y, tile, tile);
        piece.AddComponent<Image>().SetTexture(wood);
      }
    }
  }

  GameObject& shadow = ViewBuilder::Node(cover, "Shadow", kSpineX, ViewBuilder::kBookY, kShadowWidth,
                                         ViewBuilder::kPageHeight);
  parts.shadow = &shadow.AddComponent<Image>();
  parts.shadow->color = palette::Night.WithAlpha(0.0f);

  GameObject& edge = ViewBuilder::Node(cover, "Edge", kSpineX + ViewBuilder::kPageWidth, ViewBuilder::kBookY + 6,
                                       kEdgeWidth, ViewBuilder::kPageHeight - 12);
  edge.AddComponent<Image>().color = Color::FromHex("#8C7652");
  parts.edge = &edge;

  GameObject& board = ViewBuilder::Node(cover, "Board", kSpineX, ViewBuilder::kBookY - 8, ViewBuilder::kPageWidth + 8,
                                        ViewBuilder::kPageHeight + 16);
  BuildBoard(board);
  parts.board = &board;

  const float w = board.transform().size.x;
  GameObject& loading = ViewBuilder::Node(board, "Loading", (w - 420) / 2, 760, 420, 140);
  GameObject& wheel = ViewBuilder::Node(loading, "Wheel", 170, 0, 80, 80);
  wheel.transform().pivot = {0.5f, 0.5f};
  wheel.transform().position = {210, 40};
  Image& wheel_image = wheel.AddComponent<Image>();
  wheel_image.SetIcon("ship-wheel", palette::Parchment);
  wheel_image.preserve_aspect = true;
  ViewBuilder::Node(loading, "Progress", 0, 110, 420, 16).AddComponent<ProgressBar>(0.0f, palette::Brass);
  parts.loading = &loading;

  GameObject& complete = ViewBuilder::Node(board, "Complete", (w - 140) / 2, 760, 140, 140);
  ViewBuilder::Icon(complete, "Touch", "pointing", palette::Parchment, 0, 0, 140);
  complete.SetActive(false);
  parts.complete = &complete;
  return node.AddComponent<BookCover>(parts);
}

void BookCover::OnEnable() {
  // The start-up benchmark measures the time until the frame after this line.
  PlatformLog::Info("the cover is up");
  StartRoutine(loop_wait_tables());
}

void BookCover::Update() {
  if (!obj_loading || !obj_loading->activeSelf()) return;
  if (GameObject* wheel = obj_loading->FindChild("Wheel")) {
    wheel->transform().rotation_degrees += kWheelDegreesPerSecond * static_cast<float>(gameObject().world().clock().DeltaSeconds());
  }
  if (GameObject* bar = obj_loading->FindChild("Progress")) bar->GetComponent<ProgressBar>()->SetValue(FileManager::I()->Progress());
}

Routine BookCover::loop_wait_tables() {
  cover->SetActive(true);
  loading_complete = false;
  FileManager& files = *FileManager::I();
  // The tables are copied and loaded on a worker while the cover is drawn; the saves are read
  // here, on the main thread, once they are in.
  files.Start_Table();
  obj_loading->SetActive(false);
  obj_complete->SetActive(false);
  // On simulated time (no window) the wait is at once, so every run takes the same frames.
  const Application* app = Application::Current();
  const bool wait_now = !app || app->headless();
  // The wheel and the bar show up only when the tables take a moment: a quick load does not
  // flash them, and the cover's first frame does not wait for drawing them.
  double waited = 0.0;
  while (!files.Tables_Prepared(wait_now)) {
    waited += gameObject().world().clock().DeltaSeconds();
    if (waited >= kQuietLoadSeconds) obj_loading->SetActive(true);
    co_await NextFrame();
  }
  files.Complete_Table([] { GameManager::I()->Init_game_setting(); });
  if (DataController* controller = GameManager::I()->DataController()) {
    l_Language::SetCurrentLanguage(controller->Language());
  }
  obj_loading->SetActive(false);
  obj_complete->SetActive(true);
  loading_complete = true;
}

void BookCover::OnOpenBook() {
  // A touch before the tables are in does nothing.
  if (!loading_complete || opening_) return;
  SoundManager::I()->Play_Port_BGM();
  AnalysisManager::I()->SendAnalytics(eAnalysisCode::Splash_screen);
  play_openbook();
  first_paper = UIManager::I()->Show_Forced_Paper(eUI_Paper::Page_Main);
}

BookCover::RoutineId BookCover::play_openbook() { return StartRoutine(loop_openbook()); }

Routine BookCover::loop_openbook() {
  opening_ = true;
  UIManager::I()->LockOn();
  double elapsed = 0.0;
  const float w = cever_rect->transform().size.x;
  const float x0 = edge_rect->transform().position.x;
  const Color shade = shadow->color;
  GameObject* desk = cover->FindChild("DeskLeft");
  const float desk_width = desk ? desk->transform().size.x : 0.0f;
  while (elapsed < time) {
    elapsed += gameObject().world().clock().DeltaSeconds();
    const float t = static_cast<float>(elapsed / time);
    cever_rect->transform().scale = {1 - t, 1};
    edge_rect->transform().position = {x0 - t * w, edge_rect->transform().position.y};
    Color shaded = shade;
    shaded.a = static_cast<std::uint8_t>(std::clamp(t, 0.0f, 1.0f) * 255);
    shadow->color = shaded;
    if (desk) desk->transform().size.x = std::max(0.0f, 1 - t) * desk_width;
    co_await NextFrame();
  }
  cover->SetActive(false);
  UIManager::I()->LockOff();
  opening_ = false;
  if (first_paper) first_paper->StartPaper();
  TellLoadProblemOnce();
}

void BookCover::TellLoadProblemOnce() {
  static const DataController* told = nullptr;
  DataController* controller = GameManager::I()->DataController();
  if (!controller || !controller->HasLoadProblem() || told == controller) return;
  told = controller;
  UIManager::I()->Show_MessagePopup(controller->LoadProblem());
}

}  // namespace tidebook
