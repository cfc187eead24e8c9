/*
 * Fills the trigger hashes during static initialisation, so static initialisers in other source
 * files must not rely on them: the order between files is unspecified.
 */
#include "frame/HashField.h"

#include "engine/core/NameHash.h"

namespace tidebook {

const std::int32_t HashField::Idle = NameHash::Of("Idle");
const std::int32_t HashField::Ready = NameHash::Of("Ready");
const std::int32_t HashField::Attack = NameHash::Of("Attack");
const std::int32_t HashField::Defence = NameHash::Of("Defence");
const std::int32_t HashField::Skill = NameHash::Of("Skill");
const std::int32_t HashField::Down = NameHash::Of("Down");

}  // namespace tidebook
