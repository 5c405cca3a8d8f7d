/*
 * Follows the unit cache's events to listen for damage on each unit that registers, and keeps one
 * entry per flashing unit. The late update advances the entries, blends the rim colour between the
 * stored original and the flash colour, and drops an entry when its time is up. The blend is
 * written to the renderers' overrides, while the original is read from the material.
 */
#include "legacy/units/systems/UnitFlickerSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Unit.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::Systems {

void UnitFlickerSystem::OnStart()
{
    auto& cache = Utils::CharacterUnitCache::Cache();
    cache.OnRegister.Subscribe(*this, &UnitFlickerSystem::Watch);
    cache.OnUnregister.Subscribe(*this, &UnitFlickerSystem::Unwatch);
}

void UnitFlickerSystem::OnDestroy()
{
    auto& cache = Utils::CharacterUnitCache::Cache();
    cache.OnRegister.Unsubscribe(*this);
    cache.OnUnregister.Unsubscribe(*this);
}

void UnitFlickerSystem::Watch(Units::Unit& unit)
{
    // A unit from the pool registers again on every use; it is heard once.
    unit.EventOnUnitTakeDamage.Unsubscribe(*this);
    unit.EventOnUnitTakeDamage.Subscribe(*this, &UnitFlickerSystem::OnAdd);
}

void UnitFlickerSystem::Unwatch(Units::Unit& unit)
{
    unit.EventOnUnitTakeDamage.Unsubscribe(*this);
}

void UnitFlickerSystem::OnAdd(Units::Unit& unit)
{
    const auto& renderers = unit.Renderers();
    if (renderers.empty() || !renderers.front()) {
        Engine::Log::Info("no renderers found");
        return;
    }
    const auto running = std::ranges::find(activeFlickers, &unit, [](const auto& entry) { return entry.first.Get(); });
    if (running != activeFlickers.end()) {
        // Only the clock and the length start over. The original colour stays the one stored when
        // the flash began.
        running->second.Reset(duration);
        return;
    }
    const auto& material = renderers.front()->material;
    // The first renderer's colour stands for the whole unit, and black is used when it has no
    // material.
    const Engine::Color original = material ? material->rimColor : Engine::Colors::Black;
    activeFlickers.emplace_back(&unit, FlickerUnitData(original, duration));
}

float UnitFlickerSystem::FlashWeight(float elapsedTime, float flashDuration) const
{
    const float held = flashDuration * flickerPhaseRatio;
    if (elapsedTime < held)
        return 1;
    // The fade is exponential over the time left after the hold. With the defaults, 0.3 seconds
    // hold full colour for 0.06; at 0.18 the fade is halfway and the weight is exp(-2.5), about
    // 0.08.
    return std::min(1.f, std::exp(-revertSharpness * (elapsedTime - held) / (flashDuration - held)));
}

const UnitFlickerSystem::FlickerUnitData* UnitFlickerSystem::ActiveFlicker(const Units::Unit& unit) const
{
    const auto running = std::ranges::find(activeFlickers, &unit, [](const auto& entry) { return entry.first.Get(); });
    return running == activeFlickers.end() ? nullptr : &running->second;
}

void UnitFlickerSystem::OnLateUpdate()
{
    // A unit that is gone has nothing left to tint.
    std::erase_if(activeFlickers, [](const auto& entry) { return !entry.first; });
    const float delta = Engine::Time::UnscaledDelta();
    for (auto& [unit, flicker] : activeFlickers) {
        flicker.ElapsedTime += delta;
        const float weight = FlashWeight(flicker.ElapsedTime, flicker.Duration);
        SetRimColor(*unit, flicker.OriginalRimColor() + (color - flicker.OriginalRimColor()) * weight);
        if (flicker.ElapsedTime >= flicker.Duration)
            completedFlickers.push_back(unit);
    }
    // Finished flashes are erased in a second pass, because erasing inside the loop above would
    // invalidate its iterators.
    for (const auto& unit : completedFlickers) {
        const auto done =
            std::ranges::find(activeFlickers, unit.Get(), [](const auto& entry) { return entry.first.Get(); });
        if (done == activeFlickers.end())
            continue;
        // The fade never quite reaches zero: at the end the default sharpness still leaves
        // exp(-5), about 0.007, so the exact original is written last.
        SetRimColor(*unit, done->second.OriginalRimColor());
        activeFlickers.erase(done);
    }
    completedFlickers.clear();
}

void UnitFlickerSystem::SetRimColor(const Units::Unit& unit, Engine::Color value)
{
    for (const auto& renderer : unit.Renderers())
        if (renderer)
            renderer->overrides.SetColor(RimColor, value);
}

} // namespace Content::Scripts::Systems
