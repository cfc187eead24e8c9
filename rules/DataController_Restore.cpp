// Going back to what was last written, after a command failed half-way or could not be saved.
#include "records/FileManager.h"
#include "rules/DataController.h"
#include "tables/l_Language.h"

namespace tidebook {

void DataController::RestoreLastSaved() {
  FileManager& files = Files();
  const std::optional<std::string> game = files.LoadFile(GameFileName);
  if (!game || game->empty()) {
    // Nothing was ever written: the first start's defaults are what was "last saved".
    data_center().Create();
  } else {
    data_center().SetData_Game(*game);
  }
  for (int slot = 0; slot < data_game().open_slot_count; ++slot) {
    data_center().SetData_Story(files.LoadFile(StoryFileNameOf(slot)), slot);
  }
  l_Language::SetCurrentLanguage(data_game().language);
}

}  // namespace tidebook
