/*
 * Fetches the product list and turns each record into a ProductDefinition. GetProducts retries the
 * request, and then converts the records in the order received; an answer without a body gives an
 * empty list.
 */
#include "online/backend/ProductCatalogue.h"

#include "engine/core/Strings.h"
#include "foundation/core/AwaitableEx.h"
#include "online/backend/Endpoints.h"
#include "online/backend/RewardItemMapper.h"

#include <utility>

namespace Quillmore::Backend {

using namespace Engine;

namespace {

ProductType ParseProductType(std::string_view text)
{
    // A number is taken as the enum's value, so "1" gives NonConsumable. One that does not fit an
    // int is not cast but falls through to the name test, and ends as Consumable.
    if (const auto number = ParseInteger(text); number && std::in_range<int>(*number))
        return static_cast<ProductType>(*number);
    return EqualsIgnoreCase(text, "NonConsumable") ? ProductType::NonConsumable : ProductType::Consumable;
}

} // namespace

ProductDefinition ProductMapper::ToProductDefinition(const BackendApi::Product& product)
{
    // The type is trimmed before it is parsed, so " nonconsumable " still matches.
    return {.productId = product.productSku,
            .productType = ParseProductType(Trim(product.productType)),
            .googlePlaySku = product.googlePlaySku,
            .appStoreSku = product.appStoreSku,
            .ruStoreSku = product.ruStoreSku,
            .rewards = RewardItemMapper::ToRewards(product.rewards)};
}

Task<std::vector<ProductDefinition>> GetProducts()
{
    const auto response = co_await AwaitableEx::Retry(&BackendApi::Products::Get);
    std::vector<ProductDefinition> definitions;
    if (response)
        for (const BackendApi::Product& product : response->products)
            definitions.push_back(ProductMapper::ToProductDefinition(product));
    co_return definitions;
}

} // namespace Quillmore::Backend
