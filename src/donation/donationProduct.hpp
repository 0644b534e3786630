#pragma once
// The one product the donation button buys: a consumable set up under the
// same identifier in every store.
#include <vector>

#include "engine/store/storeRecords.hpp"

namespace terco {

inline constexpr const char* donationProductId = "doacao.3";

// The products the stores of this build sell, as a store reports them.
std::vector<engine::ProductRecord> donationCatalogue();

}  // namespace terco
