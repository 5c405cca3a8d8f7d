#pragma once

#include "economy/wallet/Cost.h"
#include "economy/wallet/CurrencyNames.h"
#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"

#include <map>

namespace Vardello {

/// One currency of the wallet, as it stands now.
struct CurrencyBalance {
    static constexpr int NoCap = -1;

    double amount = 0;
    CurrencyRarity rarity = CurrencyRarity::None;
    /// 0 or less means no cap.
    int maxAmount = NoCap;
};

/// The player's wallet. Each balance is saved under its currency key, and stays between 0 and its cap.
class CurrenciesModel {
public:
    explicit CurrenciesModel(int initialGold = 0);

    /// May be raised several times for one operation, so a listener reads the balance instead of counting.
    Event<const std::string&> OnChanged;

    /// 0 for a key that the wallet does not hold.
    double Get(std::string_view key) const;
    double operator[](std::string_view key) const { return Get(key); }
    /// An empty, uncapped balance for a key that the wallet does not hold.
    CurrencyBalance GetFull(std::string_view key) const;

    /// A negative amount removes currency. The rarity counts only when the key is new.
    void Add(const std::string& key, double amount, CurrencyRarity rarity = CurrencyRarity::None);
    void Add(const Cost& bundle);

    bool CanSpend(std::string_view key, double amount) const;
    bool CanSpend(const Cost& bundle) const;
    /// False, and nothing changes, when the balance is short.
    bool Spend(const std::string& key, double amount);
    /// Pays all of the bundle or none of it.
    bool Spend(const Cost& bundle);

private:
    struct Account {
        double Amount() const;
        void SetAmount(double value);

        Savable<double> cell;
        CurrencyRarity rarity;
        int maxAmount;
    };

    /// The key's account, opened with these terms when it is new.
    Account& Open(const std::string& key, double initial, CurrencyRarity rarity, int maxAmount);

    std::map<std::string, Account, std::less<>> balances;
};

namespace CurrenciesModelExtensions {
/// Spend for callers that may lack either: false without a wallet, true without a cost.
bool TrySpend(CurrenciesModel* wallet, const std::optional<Cost>& cost);
} // namespace CurrenciesModelExtensions

} // namespace Vardello
