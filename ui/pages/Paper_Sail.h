/*
 * Declares the page for a day of a voyage, keeping pointers to its widgets beside pointers to the
 * records and controllers behind them. The crew touches arrive through four handlers without
 * arguments and run into one handler that takes an index. Busy() joins the button lock and the
 * presence of a voyage record into one test, and the listener ids are members so that a
 * registration made in one call can be undone in another.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/ChangeListeners.h"
#include "ui/deck/DeckLayout.h"
#include "ui/frame/Paper_Base.h"

namespace tidebook {

class CountingLabel;
class DeckController;
class Item_Ship;
class GameObject;
class Image;
class Label;
class Popup_Dialogue;
class WeatherController;
class d_Event;
class d_Sail;
class d_Sailor;
class d_Ship;
class d_Wallet;
class d_Weather;

// A day at sea: the deck with the crew, the weather and the coming event on the left page;
// the voyage, the wallet and the day's one next step on the right.
class Paper_Sail : public Paper_Base {
 public:
  static void BuildView(GameObject& view);

  Label* text_sail = nullptr;
  Label* text_days = nullptr;
  CountingLabel* text_gold = nullptr;
  CountingLabel* text_food = nullptr;
  GameObject* obj_next_btn = nullptr;
  GameObject* obj_event_btn = nullptr;
  GameObject* obj_result_btn = nullptr;
  // The three crew arrays share one length and start out null, so an index below kCrewPlaces is in
  // range for each.
  std::array<Image*, DeckLayout::kCrewPlaces> debuff_icon{};
  std::array<GameObject*, DeckLayout::kCrewPlaces> tran_char{};
  std::array<Popup_Dialogue*, DeckLayout::kCrewPlaces> dialogues{};
  GameObject* obj_darkness = nullptr;
  GameObject* obj_rain = nullptr;
  GameObject* obj_thunder = nullptr;
  GameObject* obj_fog = nullptr;
  GameObject* tran_ship = nullptr;
  GameObject* tran_weather = nullptr;
  bool lock_button = true;
  d_Sail* sail_data = nullptr;
  d_Ship* ship_data = nullptr;
  d_Weather* weather_data = nullptr;
  const std::vector<d_Sailor*>* list_sailor = nullptr;
  DeckController* deck_ctrl = nullptr;
  Item_Ship* item_ship = nullptr;
  WeatherController* weather_ctrl = nullptr;

  void StartPaper() override;
  void RefreshPaper() override;

  void OnShow_Option();
  void OnShow_Cargo();
  void OnShow_ShipInfo();
  void OnShow_Event();
  void OnShow_Next();
  void OnShow_Result();
  // Touches on the crew places, the captain's first.
  void OnClick_Sailor1() { OnClick_Sailor(0); }
  void OnClick_Sailor2() { OnClick_Sailor(1); }
  void OnClick_Sailor3() { OnClick_Sailor(2); }
  void OnClick_Sailor4() { OnClick_Sailor(3); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Setup();
  void ShowWallet();
  void CheckFinishSail();
  void SetupDayButton();
  void SetupCrew();
  void SetupShip();
  void SetupEnvironment();
  const d_Event& EventToShow() const;
  void OnClick_Sailor(std::size_t index);
  Routine loop_speech();
  // A fresh page is busy on both counts, with the lock set and no voyage record. Clearing
  // lock_button alone is not enough while sail_data is still null.
  bool Busy() const { return lock_button || !sail_data; }

  ChangeListeners<const d_Wallet&>::Id wallet_listener_ = 0;
  ChangeListeners<>::Id event_listener_ = 0;
  bool listening_ = false;
};

}  // namespace tidebook
