#pragma once

#include "engine/tasks/Task.h"
#include "foundation/core/Reward.h"
#include "online/backend/BackendRecords.h"

namespace Quillmore::Backend {

enum class ProductType { Consumable, NonConsumable };

/// Something for sale, with its code in each store.
struct ProductDefinition {
    std::string productId;
    ProductType productType = ProductType::Consumable;
    std::string googlePlaySku;
    std::string appStoreSku;
    std::string ruStoreSku;
    std::vector<Reward> rewards;
};

namespace ProductMapper {
/// The type is a name in any case, or a number; anything else is Consumable.
ProductDefinition ToProductDefinition(const BackendApi::Product& product);
} // namespace ProductMapper

/// The backend's catalogue, in its order. It logs each failure and tries again, ever more slowly, until it has one.
Engine::Task<std::vector<ProductDefinition>> GetProducts();

} // namespace Quillmore::Backend
