#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "legacy/core/Price.h"
#include "legacy/ui/world/WorldUIBaseView.h"
#include "legacy/ui/world/WorldUIConstructionData.h"

namespace Content::Scripts::UI::New::World::Constructions {

/// The popup over a building, shown as a whole while the player stands at it; each kind binds its own widgets.
class WorldUIConstructionBaseView : public Helpers::New::WorldUIBaseView<WorldUIConstructionData> {
public:
    /// Shown or hidden as a whole.
    Engine::Ref<Engine::RectTransform> content;

protected:
    void OnUpdateData() final;
    /// Binds the kind's widgets to Data on ViewLifetime.
    virtual void OnUpdateDataImpl() = 0;

    /// The building shown, as the record holds it now; a read inside a reaction follows it.
    DataModels::ConstructionModel& Construction() const { return *Data()->Construction.Value(); }
};

/// The bed: a rest that costs energy and makes the player whole.
class WorldUIConstructionBedView : public WorldUIConstructionBaseView {
public:
    Engine::Ref<Engine::Text> header;
    Engine::Ref<Engine::Text> desc;
    Engine::Ref<Engine::Text> sleepPrice;
    Engine::Ref<Engine::Button> sleepBtn;

    /// Spends the rest cost of the bed's level and fills the player's health.
    void Sleep();

protected:
    void OnUpdateDataImpl() override;
};

/// The doctor: the building's next level, and coins exchanged for energy.
class WorldUIConstructionDoctorView : public WorldUIConstructionBaseView {
public:
    Engine::Ref<Engine::Text> header;
    Engine::Ref<Engine::Text> levelText;
    Utils::PriceFormatting upgradePriceFormatting = Utils::PriceFormatting::Default();
    Engine::Ref<Engine::Text> upgradePrice;
    Engine::Ref<Engine::Text> upgradeDesc;
    Engine::Ref<Engine::Button> upgradeBtn;
    Utils::PriceFormatting exchangePriceFormatting = Utils::PriceFormatting::Default();
    Engine::Ref<Engine::Text> exchangeInfo;
    Engine::Ref<Engine::Text> exchangePrice;
    Engine::Ref<Engine::Text> exchangeDesc;
    Engine::Ref<Engine::Button> exchangeBtn;

    /// Pays the doctor's price of his level for his energy; nothing without the coins, and only a note in the log at
    /// full energy, where the button refuses the tap.
    void Exchange();

protected:
    void OnUpdateDataImpl() override;

private:
    void BindUpgrade();
    void BindExchange();

    std::shared_ptr<Engine::Computed<std::int32_t>> level;
    std::shared_ptr<Engine::Computed<bool>> coinsCoverExchange;
    std::shared_ptr<Engine::Computed<bool>> canUpgrade;
    std::shared_ptr<Engine::Computed<std::string>> constructionKey;
};

/// The home: one button that opens the building's own window.
class WorldUIConstructionHomeView : public WorldUIConstructionBaseView {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> buttonText;

    /// Shows the building in the construction window.
    void OpenConstruction();

protected:
    void OnUpdateDataImpl() override;
};

} // namespace Content::Scripts::UI::New::World::Constructions
