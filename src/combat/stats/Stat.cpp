/*
 * Keeps a list of modifiers and folds it into one number through two cached computations, one for
 * now and one for after the next upgrade. Adding, removing or calling Invalidate touches version,
 * which Compose reads first, so both caches go stale together. The AddModifier overloads meet in
 * Add, which gives the modifier its switch, and then in Register, which ties it to a lifetime.
 */
#include "combat/stats/Stat.h"

#include <stdexcept>

namespace Vardello::Stats {

namespace {

ValueFunc Constant(double value)
{
    return [value] { return value; };
}

} // namespace

// Both computations capture this, so a Stat has to stay where it was constructed. CreateBase
// respects that, since its result is built directly in the caller's object.
Stat::Stat(StatOutputType outputType)
    : outputType(outputType), value([this] { return Compose(&ModifierValue::CalcCurrentValue); }),
      upgradedValue([this] { return Compose(&ModifierValue::CalcUpgradedValue); })
{
}

Stat::Stat(double baseValue, StatOutputType outputType) : Stat(outputType)
{
    // The base skips Add and so has no enabled cell: it cannot be switched off, though removing
    // the category "base" takes it away.
    const StatModifier base{{StatType::Base, {Constant(baseValue)}}, {"base", "Base"}};
    Register(*this, std::make_shared<StatModifier>(base));
}

double Stat::Value() const
{
    return value.Value();
}

double Stat::UpgradedValue() const
{
    return upgradedValue.Value();
}

Stat::ModifierPtr Stat::AddModifier(StatType type, double constant, std::string category, std::string localizationKey)
{
    return AddModifier(type, Constant(constant), std::move(category), std::move(localizationKey));
}

Stat::ModifierPtr Stat::AddModifier(StatType type, ValueFunc current, std::string category, std::string localizationKey)
{
    return AddModifier(type, std::move(current), std::move(category), std::move(localizationKey), *this);
}

Stat::ModifierPtr Stat::AddModifier(StatType type, ValueFunc current, std::string category, std::string localizationKey,
                                    const Tracked& lifetime)
{
    return Add(lifetime, {type, {std::move(current)}}, {std::move(category), std::move(localizationKey)});
}

Stat::ModifierPtr Stat::AddModifier(StatType type, ValueFunc current, ValueFunc upgraded, std::string category,
                                    std::string localizationKey)
{
    return Add(*this, {type, {std::move(current), std::move(upgraded)}},
               {std::move(category), std::move(localizationKey)});
}

Stat::ModifierPtr Stat::Add(const Tracked& lifetime, StatModifierValue contribution, StatInfo info)
{
    if (contribution.type < StatType::Base || contribution.type > StatType::Mult)
        throw std::logic_error("Unknown StatType");

    auto modifier = std::make_shared<StatModifier>(
        StatModifier{std::move(contribution), std::move(info), std::make_shared<Atom<bool>>(true)});
    Register(lifetime, modifier);
    return modifier;
}

void Stat::Register(const Tracked& lifetime, ModifierPtr modifier)
{
    if (!modifier || !lifetime.IsAlive())
        return;

    // A pooled enemy gets a new modifier at every spawn, so those that last as long as the stat must leave no notice.
    if (&lifetime != this)
        lifetime.WhenEnded([self = Ref<Stat>(this), modifier] {
            // The stat may have ended before the lifetime, and the modifier may already be gone by
            // category; the first is checked here, and Remove ignores the second.
            if (self)
                self->Remove(modifier);
        });
    modifiers.push_back(std::move(modifier));
    Invalidate();
}

void Stat::Remove(const ModifierPtr& modifier)
{
    if (const auto entry = std::ranges::find(modifiers, modifier); entry != modifiers.end()) {
        modifiers.erase(entry);
        Invalidate();
    }
}

void Stat::RemoveAllByCategory(std::string_view category)
{
    if (std::erase_if(modifiers, [&](const ModifierPtr& modifier) { return modifier->info.category == category; }) > 0)
        Invalidate();
}

void Stat::Invalidate()
{
    version.Invalidate();
}

bool Stat::HasAnyModifier() const
{
    // Read so that an observer of this answer hears when the list changes.
    version.Value();
    return !modifiers.empty();
}

std::vector<StatInfo> Stat::EnumerateStatInfos() const
{
    std::vector<StatInfo> infos;
    for (const ModifierPtr& modifier : modifiers)
        infos.push_back(modifier->info);
    return infos;
}

// The pointer picks current or upgraded numbers, so both results follow the same rules. With a
// base of 100, a flat of 20 and multipliers of 1.5 and 2, the sum is 120, the product 3 and the
// value 360.
double Stat::Compose(double (ModifierValue::*read)() const) const
{
    // Read so that Invalidate reaches the result.
    version.Value();

    StatParts parts;
    for (const ModifierPtr& modifier : modifiers) {
        // A skipped modifier's function is not called, but its switch has been read, so turning it
        // back on still triggers a new composition.
        if (modifier->enabled && !modifier->enabled->Value())
            continue;
        const double number = (modifier->value.source.*read)();
        switch (modifier->value.type) {
            // clang-format off
        case StatType::Base: parts.base += number; break;
        case StatType::Flat: parts.flat += number; break;
        case StatType::Mult: parts.mult *= number; break;
        case StatType::PercentAdd: parts.percentAdd *= number; break;
        case StatType::PercentMult: parts.percentMult *= number; break;
            // clang-format on
        }
    }

    return ComposeStatValue(outputType, parts);
}

} // namespace Vardello::Stats
