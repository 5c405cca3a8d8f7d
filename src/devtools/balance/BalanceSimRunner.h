#pragma once

#include "devtools/balance/BalanceSimWorld.h"
#include "online/ads/IncomeRates.h"

namespace Vardello::BalanceSimulator {

class BalanceSimGhostCubesView;
class BalanceSimOverlay;

/// Builds a simulated world from its scene, advances it on unscaled time, feeds the views, and writes one report below
/// the data folder. It only reads the live game; but rewarded ads fall back on its rates, so it belongs in no scene
/// that is played.
class BalanceSimRunner final : public Component, public Ads::IIncomeSimulator {
public:
    /// Without one it warns, and uses the defaults.
    std::shared_ptr<const BalanceSimConfig> config;
    bool autoCreateOverlay = true;

    /// Adds the scene's combos, spawners and gym stations to the world, and places its player.
    static void BuildWorldFromScene(BalanceSimWorld& world);

    /// Null before the first frame.
    BalanceSimWorld* World() const { return world.get(); }
    /// True from the end of the warm-up until the report is due; the world moves on after that.
    bool IsRunning() const;

    /// Both are 0 until 30 seconds have been simulated.
    double GetGoldPerMinute() const override;
    double GetHpExpPerMinute() const override;
    /// Training experience a minute in "Hands", "Legs", "Spin", "Jump" or "HP"; without any, the shop's fallback.
    float GetStatRpmValue(std::string_view statKey) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float SecondsSinceStart() const { return Time::Now() - startTime; }
    bool HasWarmupFinished() const { return SecondsSinceStart() >= config->warmupSeconds; }
    float PerMinute(double total) const;
    void Advance(float dt);
    void ExportReport() const;

    std::unique_ptr<BalanceSimWorld> world;
    Ref<BalanceSimOverlay> overlay;
    Ref<BalanceSimGhostCubesView> ghostCubes;
    float startTime = 0;
    bool reportExported = false;
};

} // namespace Vardello::BalanceSimulator
