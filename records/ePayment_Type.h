#pragma once

namespace tidebook {

// How a price is paid: from the port money, from the voyage money, from the food on board or by
// watching a rewarded advert.
enum class ePayment_Type { Gold = 0, Gold_Sail = 1, Food = 2, AD = 3, End = 4 };

}  // namespace tidebook
