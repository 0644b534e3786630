#include "donation/donationProduct.hpp"

namespace terco {

std::vector<engine::ProductRecord> donationCatalogue() {
    return {{donationProductId, "Doação", "Uma doação para o aplicativo Terço", "R$ 3,00"}};
}

}  // namespace terco
