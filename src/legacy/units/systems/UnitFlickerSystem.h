#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <utility>
#include <vector>

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::Systems {

/// Flashes a unit's rim colour when it takes damage and lets the flash fade, on the unscaled clock so that it plays
/// through slow motion. It starts listening on its first frame and watches only the units that register after that: a
/// scene creates it before its player.
class UnitFlickerSystem final : public Engine::Component {
public:
    /// One running flash.
    class FlickerUnitData {
    public:
        FlickerUnitData(Engine::Color originalRimColor, float duration)
            : Duration(duration), originalRimColor(originalRimColor)
        {
        }

        /// Starts the flash again from full colour.
        void Reset(float duration)
        {
            Duration = duration;
            ElapsedTime = 0;
        }

        /// The rim colour of the unit's first renderer's material when the flash began.
        Engine::Color OriginalRimColor() const { return originalRimColor; }

        float Duration;
        float ElapsedTime = 0;

    private:
        Engine::Color originalRimColor;
    };

    /// The shader colour property that the flash writes.
    static constexpr const char* RimColor = "_RimColor";

    // The older scene sets these three from its data ("systems": "flicker").
    /// The share of the flash held at full colour.
    float flickerPhaseRatio = 0.2f;
    /// How steeply the flash fades back.
    float revertSharpness = 5;
    /// Seconds of one flash.
    float duration = 0.3f;
    Engine::Color color{1, 1, 1, 1};

    /// Starts a flash of the unit, or restarts the running one; a unit without renderers never flashes.
    void OnAdd(Units::Unit& unit);
    /// How much of the flash colour shows after the elapsed seconds of a flash of the duration: 1, then fading.
    float FlashWeight(float elapsedTime, float flashDuration) const;
    /// The unit's running flash, or null.
    const FlickerUnitData* ActiveFlicker(const Units::Unit& unit) const;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void Watch(Units::Unit& unit);
    void Unwatch(Units::Unit& unit);
    static void SetRimColor(const Units::Unit& unit, Engine::Color value);

    /// In the order the flashes began; never iterated in address order.
    std::vector<std::pair<Engine::Ref<Units::Unit>, FlickerUnitData>> activeFlickers;
    std::vector<Engine::Ref<Units::Unit>> completedFlickers;
};

} // namespace Content::Scripts::Systems
