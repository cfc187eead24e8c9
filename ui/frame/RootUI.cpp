/*
 * Builds the fixed tree of the game scene and then passes paper, deck and lock requests on to the
 * parts it holds. BuildView must run before the other methods, since they use its pointers without
 * checking them. The parts are created in stacking order, from the bottom up.
 */
#include "ui/frame/RootUI.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/input/InputLock.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/PageCurlView.h"
#include "ui/book/AutoFlip.h"
#include "ui/book/BookCover.h"
#include "ui/deck/DeckUI.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/AdVideoOverlay.h"

namespace tidebook {

namespace {

GameObject& Layer(GameObject& root, const char* name) {
  GameObject& layer = root.CreateChild(name);
  ViewBuilder::Fill(layer, ObjectSpace::kCanvasWidth, ObjectSpace::kCanvasHeight);
  return layer;
}

}  // namespace

void RootUI::BuildView(GameObject& view) {
  ViewBuilder::Fill(view, ObjectSpace::kCanvasWidth, ObjectSpace::kCanvasHeight);
  RootUI& root = view.AddComponent<RootUI>();

  GameObject& book = ViewBuilder::Node(view, "Book", ViewBuilder::kBookX, ViewBuilder::kBookY,
                                       2 * ViewBuilder::kPageWidth, ViewBuilder::kPageHeight);
  book.AddComponent<PageCurlView>();
  root.book_controller = &book.AddComponent<AutoFlip>();

  root.deck_ui = &DeckUI::BuildView(Layer(view, "DeckUI"));

  GameObject& cover = Layer(view, "BookCover");
  root.book_cover = &BookCover::BuildView(cover);

  // Layer 3 is created before layer 2 on purpose: the order of creation, not the number, puts
  // messages above dice.
  root.layer1 = &Layer(view, "Layer1");
  root.layer3 = &Layer(view, "Layer3");
  root.layer2 = &Layer(view, "Layer2");
  root.layer_tuto = &Layer(view, "LayerTuto");
  GameObject& lock = Layer(view, "ButtonLock");
  lock.AddComponent<InputLock>();
  // The lock starts switched off, otherwise it would block input from the start.
  lock.SetActive(false);
  root.obj_button_lock = &lock;
  root.layer4 = &Layer(view, "Layer4");
  AdVideoOverlay::BuildView(*root.layer4);
}

void RootUI::Start() {
  // Without a running application the desk is left unset.
  if (Application* app = Application::Current()) app->SetDesk(app->art().GeneratedTexture(ArtLibrary::Generated::Desk));
}

void RootUI::Show_Paper(bool forward, Paper_Base& paper, std::function<void()> cb) {
  if (forward) book_controller->FlipRightPage(paper, std::move(cb));
  else book_controller->FlipLeftPage(paper, std::move(cb));
}

void RootUI::Show_Forced_Paper(Paper_Base& paper) { book_controller->Forced_Paper(paper); }

Paper_Base* RootUI::Get_Current_Paper() const { return book_controller->Get_Current_Paper(); }

// The controller sits on the "Book" node itself, so its object is the book.
GameObject& RootUI::Book() const { return book_controller->gameObject(); }

void RootUI::Show_Deck(const std::vector<d_Sailor*>& list) { deck_ui->Show(list); }
void RootUI::Hide_Deck() { deck_ui->Hide(); }

// The lock is a plain switch, not a counter: after two LockOn calls a single LockOff releases it.
void RootUI::LockOn() { obj_button_lock->SetActive(true); }
void RootUI::LockOff() { obj_button_lock->SetActive(false); }
bool RootUI::IsLocked() const { return obj_button_lock->activeSelf(); }

}  // namespace tidebook
