/*
 * Starts a region's mileage at zero and finds its table row by id after loading.
 */
#include "records/d_Chapter.h"

#include "tables/l_Chapter.h"

namespace tidebook {

void d_Chapter::Initialize(const l_Chapter& table) {
  id = table.ID();
  acc_nmile = 0;
  l_table = &table;
}

void d_Chapter::LoadSetting() {
  l_table = l_Chapter::FindByKey(id);
}

}  // namespace tidebook
