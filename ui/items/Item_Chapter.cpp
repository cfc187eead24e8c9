/*
 * Fills a node with a single picture and sets it from a chapter's table row.
 */
#include "ui/items/Item_Chapter.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "records/d_Chapter.h"
#include "tables/l_Chapter.h"
#include "ui/frame/ResourceHelper.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

Item_Chapter& Item_Chapter::Build(GameObject& node, float width, float height) {
  Item_Chapter& item = node.AddComponent<Item_Chapter>();
  item.image_icon = &ViewBuilder::Node(node, "Picture", 0, 0, width, height).AddComponent<Image>();
  item.image_icon->preserve_aspect = true;
  item.image_icon->SetRaycastTarget(false);
  return item;
}

void Item_Chapter::Initialize(const d_Chapter& chapter) {
  // Only the address is kept, so the chapter must outlive its use through data.
  data = &chapter;
  const l_Chapter* table = chapter.l_table;
  // A chapter without a table row clears the picture instead of leaving the previous one.
  image_icon->SetPicture(table ? ResourceHelper::Load_ChapterImage(table->ChapterIcon()) : Picture{});
}

}  // namespace tidebook
