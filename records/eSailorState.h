/*
 * Names a sailor's state; Missing and Death keep a sailor from counting as a hand ashore.
 */
#pragma once

namespace tidebook {

enum class eSailorState { None = 0, Default = 1, ClinicCure = 2, MoraleCure = 3, Missing = 4, Death = 5 };

}  // namespace tidebook
