/*
 * Turns ids, class types and names into resource paths and gives back pictures or new view
 * instances. A typical loader composes a path and a cache key, and the static maps keep what was
 * loaded under that key until ClearCaches empties them. For views only the template is cached; the
 * instance is built anew on each call. Drawings under "Art/" bypass these maps, and the figure and
 * captain loaders try such a drawing first, then fall back to a cached picture.
 */
#include "ui/frame/ResourceHelper.h"

#include "records/d_Ship.h"
#include "tables/l_Ship.h"
#include "ui/frame/ResourceLoader.h"

namespace tidebook {

namespace {

// Load_Deck uses this name twice, as the key in dic_object and as the last part of the path.
std::string DeckName(int deck_id) {
  switch (deck_id) {
    case 1: return "Deck_Small";
    case 2: return "Deck_Medium";
    case 3: return "Deck_Large";
    case 4: return "Deck_Ghost";
    default: return "";
  }
}

// Covers the same deck ids as DeckName, so a new deck needs a case in both.
std::string DeckSuffix(int deck) {
  switch (deck) {
    case 1: return "_small";
    case 2: return "_medium";
    case 3: return "_large";
    case 4: return "_ghost";
    default: return "";
  }
}

// "A/B/Coin" gives "Coin"; a path without a slash comes back whole, and one that ends in a slash
// gives an empty string.
std::string LastSegment(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

template <typename Key>
Picture ResourceHelper::Cached(std::map<Key, Picture>& cache, const Key& key, const std::string& path) {
  // The key alone decides a hit and the path is not compared, so different pictures kept in one
  // map need different keys. Whatever the loader returns is stored, a placeholder included, and
  // later calls with that key do not load again.
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  Picture picture = ResourceLoader::Load<Picture>(path);
  cache.emplace(key, picture);
  return picture;
}

ViewTemplate ResourceHelper::CachedView(std::map<std::string, ViewTemplate>& cache, const std::string& key,
                                        const std::string& path) {
  // An empty template is stored too, so a view must be registered before it is first asked for
  // here; otherwise its key stays empty until ClearCaches.
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  ViewTemplate view = ResourceLoader::Load<ViewTemplate>(path);
  cache.emplace(key, view);
  return view;
}

// Views and papers take their names from the same enum and differ only in the folder. These two
// and the popups skip the caches, so the registry is asked on every call.
GameObject* ResourceHelper::LoadUI_View(eUI_Paper name, GameObject* parent) {
  return ResourceLoader::LoadViewOfResource(PaperName(name), "Prefabs/UI/View", parent);
}

GameObject* ResourceHelper::LoadUI_Paper(eUI_Paper name, GameObject* parent) {
  return ResourceLoader::LoadViewOfResource(PaperName(name), "Prefabs/UI/Papers", parent);
}

GameObject* ResourceHelper::LoadUI_Popup(eUI_Popup name, GameObject* parent) {
  return ResourceLoader::LoadViewOfResource(PopupName(name), "Prefabs/UI/Popup", parent);
}

GameObject* ResourceHelper::LoadSailorModel(e_ClassType type, GameObject* parent) {
  ViewTemplate view;
  // This map is keyed by class type, while CachedView takes only string keys, so the same find,
  // load and store steps are written out here.
  if (auto found = dic_sailor.find(type); found != dic_sailor.end()) {
    view = found->second;
  } else {
    view = ResourceLoader::Load<ViewTemplate>("Prefabs/Sailor/" + EnumName(type));
    dic_sailor.emplace(type, view);
  }
  return ResourceLoader::Instantiate(view, parent);
}

GameObject* ResourceHelper::Load_Deck(int deck_id, GameObject* parent) {
  const std::string name = DeckName(deck_id);
  return ResourceLoader::Instantiate(CachedView(dic_object, name, "Prefabs/Sail/Deck/" + name), parent);
}

// Decks, weather and pets share dic_object, so a pet must not be named like a deck or a weather
// view. Ship objects have their own map and are free of this rule.
GameObject* ResourceHelper::Load_Weather(bool is_clean, GameObject* parent) {
  const std::string name = is_clean ? "Clean" : "Storm";
  return ResourceLoader::Instantiate(CachedView(dic_object, name, "Prefabs/Sail/Environment/" + name), parent);
}

GameObject* ResourceHelper::Load_ShipObejct(const std::string& name, GameObject* parent) {
  return ResourceLoader::Instantiate(CachedView(dic_ship, name, "Prefabs/UI/Ship/" + name), parent);
}

GameObject* ResourceHelper::Load_Pet(const std::string& name, GameObject* parent) {
  return ResourceLoader::Instantiate(CachedView(dic_object, name, "Prefabs/UI/Pet/" + name), parent);
}

Picture ResourceHelper::Load_Icon(const std::string& full_name) {
  return Cached(dic_icon, LastSegment(full_name), "Textures/" + full_name);
}

Picture ResourceHelper::Load_SailorIcon(const std::string& name) {
  return Cached(dic_icon, name, "Textures/SailorIcon/" + name);
}

Picture ResourceHelper::Load_CombatIcon(const std::string& name) {
  return Cached(dic_icon, name, "Textures/BattleIcon/" + name);
}

Picture ResourceHelper::Load_SailorTexture(e_ClassType type, const std::string& name) {
  return Cached(dic_mat, name, "Material/Sailor/" + EnumName(type) + "/" + name);
}

Picture ResourceHelper::Load_SailorMoraleTexture(const std::string& name) {
  return Cached(dic_icon, name, "Textures/SailorMorale/" + name);
}

Picture ResourceHelper::Load_MoraleIcon(int level) {
  // Level 3 gives "Morale3", while 0 and 7 both give "Morale6".
  const int shown = level >= 1 && level <= 5 ? level : 6;
  return Load_SailorMoraleTexture("Morale" + std::to_string(shown));
}

Picture ResourceHelper::Load_SailorStateTexture(const std::string& name) {
  return Cached(dic_icon, name, "Textures/SailorState/" + name);
}

Picture ResourceHelper::Load_SailorDebuffTexture(const std::string& name) {
  // The "_d" is added to the key only, not to the path. It keeps a debuff apart from a state
  // picture of the same name, since both are held in dic_icon.
  return Cached(dic_icon, name + "_d", "Textures/SailorDebuff/" + name);
}

Picture ResourceHelper::Load_SailorStatTexture(const std::string& name) {
  return Cached(dic_icon, name, "Textures/SailorStat/" + name);
}

Picture ResourceHelper::Load_ItemIconTexture(const std::string& name) {
  return Cached(dic_icon, name, "Textures/ItemIcon/" + name);
}

Picture ResourceHelper::Load_CargoIcon(const std::string& name) {
  return Cached(dic_icon, name, "Textures/CargoIcon/" + name);
}

Picture ResourceHelper::Load_ShipIconTexture(const std::string& name, bool off) {
  // The suffix is added before the lookup, so the on and off pictures have separate entries:
  // "Sail" with off is both cached and loaded as "Sail_Off".
  const std::string final_name = off ? name + "_Off" : name;
  return Cached(dic_icon, final_name, "Textures/ShipIcon/" + final_name);
}

Picture ResourceHelper::Load_CaptainTexture(e_ClassType type) {
  // The captain's engraved plate; the class's icon where there is no plate.
  Picture plate = Load_Art("plate/" + EnumName(type));
  // The placeholder flag is how a missing plate is recognised. The plate is asked for on each
  // call; only the fallback is kept, by class, in dic_cap.
  if (!plate.placeholder) return plate;
  return Cached(dic_cap, type, "Textures/CaptainSelect/" + EnumName(type));
}

Picture ResourceHelper::Load_SailorFigure(e_ClassType type) {
  // The "Figure" prefix belongs to the key alone and separates the silhouette from any picture
  // that dic_icon holds under the plain class name.
  return Cached(dic_icon, "Figure" + EnumName(type), "Textures/SailorFigure/" + EnumName(type));
}

// Nothing is kept here, so each call goes through the loader and ClearCaches has no effect on
// these drawings.
Picture ResourceHelper::Load_Art(const std::string& name) { return ResourceLoader::Load<Picture>("Art/" + name); }

Picture ResourceHelper::Load_ClassFigure(e_ClassType type) {
  Picture drawn = Load_Art("figure/" + EnumName(type));
  return drawn.placeholder ? Load_SailorFigure(type) : drawn;
}

Picture ResourceHelper::Load_EnemyFigure(const std::string& asset, e_ClassType type) {
  constexpr std::string_view kPrefix = "Enemy_";
  // "Enemy_Smuggler" becomes "Smuggler" and is looked for at "Art/enemy/Smuggler"; an asset
  // without the prefix is used as it is.
  const std::string name = asset.starts_with(kPrefix) ? asset.substr(kPrefix.size()) : asset;
  Picture drawn = Load_Art("enemy/" + name);
  // The fallback has its own fallback: enemy drawing, then class drawing, then class silhouette.
  return drawn.placeholder ? Load_ClassFigure(type) : drawn;
}

Picture ResourceHelper::Load_ShipArt(const std::string& ship_type, int level) {
  return Load_Art("ship/" + ship_type + "_" + std::to_string(level));
}

Picture ResourceHelper::Load_PetIcon(const std::string& name) {
  return Cached(dic_icon, name, "Textures/PetIcon/" + name);
}

Picture ResourceHelper::Load_EventIcon(const std::string& name) {
  return Cached(dic_sail, name, "Textures/EventIcon/" + name);
}

Picture ResourceHelper::Load_EventObject(const std::string& name) {
  return Cached(dic_sail, name, "Textures/EventObject/" + name);
}

Picture ResourceHelper::Load_ChapterImage(const std::string& name) {
  return Cached(dic_icon, name, "Textures/Chapter/" + name);
}

// Deck 2 in a storm at damage level 4 gives "battle_medium_storm_damage". Only level 4 selects the
// damaged picture; every other level gives "_default".
std::string ResourceHelper::BattleBackgroundName(int deck, bool weather_is_clean, int damage_level) {
  return "battle" + DeckSuffix(deck) + (weather_is_clean ? "_clean" : "_storm") +
         (damage_level == 4 ? "_damage" : "_default");
}

Picture ResourceHelper::Load_BattleBackground(const d_Ship& ship, bool weather_is_clean) {
  // A ship without a table row counts as deck 0, which has no case of its own in DeckSuffix.
  const int deck = ship.l_cur_table ? ship.l_cur_table->Deck() : 0;
  const std::string name = BattleBackgroundName(deck, weather_is_clean, ship.GetDamageLevel());
  return Cached(dic_sail, name, "Textures/BattleBackGround/" + name);
}

// Every map declared in the class is emptied here; a new one must be added, or its old entries
// would outlive the reset.
void ResourceHelper::ClearCaches() {
  dic_cap.clear();
  dic_icon.clear();
  dic_sail.clear();
  dic_ship.clear();
  dic_mat.clear();
  dic_sailor.clear();
  dic_object.clear();
}

}  // namespace tidebook
