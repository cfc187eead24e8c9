#pragma once

#include <map>
#include <string>

#include "engine/render/Picture.h"
#include "tables/e_ClassType.h"
#include "ui/frame/ViewTemplate.h"
#include "ui/frame/eUI_Paper.h"
#include "ui/frame/eUI_Popup.h"

namespace tidebook {

class GameObject;
class d_Ship;

// The interface's loaders by resource path. View loaders give a new instance each call;
// picture and material loaders give the shared picture, cached by name for the whole run.
class ResourceHelper {
 public:
  static GameObject* LoadUI_View(eUI_Paper name, GameObject* parent = nullptr);
  static GameObject* LoadUI_Paper(eUI_Paper name, GameObject* parent = nullptr);
  static GameObject* LoadUI_Popup(eUI_Popup name, GameObject* parent = nullptr);
  static GameObject* LoadSailorModel(e_ClassType type, GameObject* parent = nullptr);
  // 1 small, 2 medium, 3 large, 4 ghost; any other id looks up the empty name.
  static GameObject* Load_Deck(int deck_id, GameObject* parent = nullptr);
  static GameObject* Load_Weather(bool is_clean, GameObject* parent = nullptr);
  static GameObject* Load_ShipObejct(const std::string& name, GameObject* parent = nullptr);
  static GameObject* Load_Pet(const std::string& name, GameObject* parent = nullptr);

  // "Textures/" + full_name, cached under the part after the last "/".
  static Picture Load_Icon(const std::string& full_name);
  static Picture Load_SailorIcon(const std::string& name);
  static Picture Load_CombatIcon(const std::string& name);
  static Picture Load_SailorTexture(e_ClassType type, const std::string& name);
  static Picture Load_SailorMoraleTexture(const std::string& name);
  // Levels 1 to 5 have their own picture; any other level shows "Morale6".
  static Picture Load_MoraleIcon(int level);
  static Picture Load_SailorStateTexture(const std::string& name);
  static Picture Load_SailorDebuffTexture(const std::string& name);
  static Picture Load_SailorStatTexture(const std::string& name);
  static Picture Load_ItemIconTexture(const std::string& name);
  static Picture Load_CargoIcon(const std::string& name);
  // With off, the "_Off" picture of the name.
  static Picture Load_ShipIconTexture(const std::string& name, bool off);
  static Picture Load_CaptainTexture(e_ClassType type);
  // A class's full-figure silhouette, as the duel stage draws its fighters.
  static Picture Load_SailorFigure(e_ClassType type);
  // One of the game's own drawings under assets/art ("ship/Sloop_2"); the placeholder without one.
  static Picture Load_Art(const std::string& name);
  // The drawn figure of a class with its prop; the silhouette where there is no drawing.
  static Picture Load_ClassFigure(e_ClassType type);
  // The drawn figure of an enemy row's asset ("Enemy_Smuggler"); the class figure without one.
  static Picture Load_EnemyFigure(const std::string& asset, e_ClassType type);
  static Picture Load_ShipArt(const std::string& ship_type, int level);
  static Picture Load_PetIcon(const std::string& name);
  static Picture Load_EventIcon(const std::string& name);
  static Picture Load_EventObject(const std::string& name);
  static Picture Load_ChapterImage(const std::string& name);
  static Picture Load_BattleBackground(const d_Ship& ship, bool weather_is_clean);
  // "battle" + deck + weather + damage, as the duel backgrounds are named.
  static std::string BattleBackgroundName(int deck, bool weather_is_clean, int damage_level);

  // Forgets every cached picture (a test's fresh art library).
  static void ClearCaches();

 private:
  template <typename Key>
  static Picture Cached(std::map<Key, Picture>& cache, const Key& key, const std::string& path);
  static ViewTemplate CachedView(std::map<std::string, ViewTemplate>& cache, const std::string& key,
                                 const std::string& path);

  static inline std::map<e_ClassType, Picture> dic_cap;
  static inline std::map<std::string, Picture> dic_icon;
  static inline std::map<std::string, Picture> dic_sail;
  static inline std::map<std::string, ViewTemplate> dic_ship;
  static inline std::map<std::string, Picture> dic_mat;
  static inline std::map<e_ClassType, ViewTemplate> dic_sailor;
  static inline std::map<std::string, ViewTemplate> dic_object;
};

}  // namespace tidebook
