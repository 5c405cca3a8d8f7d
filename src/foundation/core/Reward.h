#pragma once

#include <string>
#include <vector>

namespace Quillmore {

/// What a server-side reward grants: an amount of a product, and the rewards inside it.
class Reward {
public:
    Reward(std::string sku, double quantity, std::vector<Reward> nestedItems = {})
        : sku(std::move(sku)), quantity(quantity), nestedItems(std::move(nestedItems))
    {
    }

    /// The product code.
    const std::string& SKU() const { return sku; }
    double Quantity() const { return quantity; }
    const std::vector<Reward>& NestedItems() const { return nestedItems; }

private:
    std::string sku;
    double quantity;
    std::vector<Reward> nestedItems;
};

} // namespace Quillmore
