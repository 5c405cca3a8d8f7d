/*
 * Converts loot records to and from saved JSON and reads authored rewards from asset nodes. The
 * kind name selects a row of Kinds, whose factory makes a default record; ForEachField then walks
 * its fields, and overloads chosen by field type convert each one. Saves are read leniently: an
 * unknown kind gives no record, and an absent or null field keeps its default. Assets are read
 * strictly and report what is wrong.
 */
#include "economy/loot/LootableConverter.h"

#include "combat/combos/ComboNames.h"
#include "economy/loot/LootKinds.h"
#include "economy/wallet/CurrencyNames.h"
#include "engine/core/Assets.h"
#include "foundation/services/EnumNames.h"
#include "foundation/services/SaveConverter.h"

namespace Vardello::Loot::LootableConverter {

namespace {

using Stats::MainStatType;

struct Kind {
    std::string_view name;
    // Compared with the record's exact type when writing.
    const std::type_info& type;
    LootPtr (*make)();
};

template <class T>
Kind KindOf(std::string_view name)
{
    return {name, typeid(T), []() -> LootPtr { return std::make_shared<T>(); }};
}

// These names are stored in saves, so renaming one makes records saved under the old name read as
// null.
const Kind Kinds[] = {
    KindOf<CurrencyLoot>("currency"),
    KindOf<EnergyLoot>("energy"),
    KindOf<GemsLoot>("gems"),
    KindOf<StatLoot>("stat"),
    KindOf<ShardsLoot>("shards"),
    KindOf<PotionChargeLoot>("potion"),
    KindOf<QuestCurrencyLoot>("quest_currency"),
};

/// A default record of the named kind, or none.
LootPtr Make(std::string_view kindName)
{
    const Kind* kind = std::ranges::find(Kinds, kindName, &Kind::name);
    return kind == std::end(Kinds) ? nullptr : kind->make();
}

/// Calls visit(name, field) for each stored field of the record: the one list that writing and reading share.
template <class Visit>
void ForEachField(ALootable& loot, Visit visit)
{
    // Energy and gems match no branch below, since the amount is all they store. A field added
    // here is written and read by both JSON directions; for assets its name must also be allowed
    // in ReadReward.
    visit("amount", loot.amount);
    if (auto* currency = dynamic_cast<CurrencyLoot*>(&loot)) {
        visit("key", currency->key);
    } else if (auto* stat = dynamic_cast<StatLoot*>(&loot)) {
        visit("statType", stat->statType);
    } else if (auto* shards = dynamic_cast<ShardsLoot*>(&loot)) {
        visit("comboKey", shards->comboKey);
        visit("autoEquip", shards->autoEquip);
        visit("equipSlotIndex", shards->equipSlotIndex);
    } else if (auto* potion = dynamic_cast<PotionChargeLoot*>(&loot)) {
        visit("potionKey", potion->potionKey);
    } else if (auto* quest = dynamic_cast<QuestCurrencyLoot*>(&loot)) {
        visit("key", quest->key);
        visit("questKey", quest->questKey);
        visit("stepKey", quest->stepKey);
        visit("customColor", quest->customColor);
    }
}

// How each type of field is saved, and how an asset writes it.

template <class T>
Json ToJson(const T& field)
{
    return field;
}

Json ToJson(MainStatType field)
{
    // Saves hold the enum's number, so its values must keep their meaning between builds. Assets
    // name the stat instead.
    return static_cast<int>(field);
}

Json ToJson(const std::optional<Color>& field)
{
    // No colour is written as null, which Read passes over, leaving the field empty.
    return field ? Json("#" + field->ToHexRgba()) : Json();
}

template <class T>
void FromJson(const Json& json, T& field)
{
    field = SaveConverter<T>::Read(json);
}

void FromJson(const Json& json, MainStatType& field)
{
    const auto type = static_cast<MainStatType>(SaveConverter<int>::Read(json));
    // A number outside the playable stats becomes NONE, so a stale or damaged save cannot bring in
    // an undefined enum value.
    field = std::ranges::count(Stats::MainStatTypeOptions::AllPlayable, type) ? type : MainStatType::NONE;
}

void FromJson(const Json& json, std::optional<Color>& field)
{
    field = Color::Parse(json.AsString());
}

template <class T>
void FromAsset(const AssetNode& node, T& field)
{
    field = node.As<T>();
}

void FromAsset(const AssetNode& node, MainStatType& field)
{
    field = EnumNames<MainStatType>::Read(node);
}

void FromAsset(const AssetNode& node, std::optional<Color>& field)
{
    field = node.As<Color>();
}

/// What would keep an authored reward from reaching the player; empty when nothing would.
std::string_view FindFlaw(const ALootable& loot)
{
    // Make knows this kind because enemies' records are saved with it, so a reward has to be
    // refused here.
    if (dynamic_cast<const QuestCurrencyLoot*>(&loot))
        return "quest progress cannot be a reward";
    if (const auto* currency = dynamic_cast<const CurrencyLoot*>(&loot))
        return std::ranges::count(CurrencyNames::GetAllCurrencyKeys(), currency->key) ? "" : "unknown currency \"key\"";
    if (const auto* shards = dynamic_cast<const ShardsLoot*>(&loot))
        return ComboNames::Contains(shards->comboKey) ? "" : "unknown \"comboKey\"";
    // NONE is the default of the record, so this also catches an asset that leaves the field out.
    if (const auto* stat = dynamic_cast<const StatLoot*>(&loot))
        return stat->statType != MainStatType::NONE ? "" : "missing \"statType\"";
    return {};
}

} // namespace

Json Write(const ALootable* loot)
{
    // The null test comes first because typeid of a dereferenced null pointer throws. A null
    // record matches no row and is written as an empty value.
    const Kind* kind = std::ranges::find_if(Kinds, [loot](const Kind& k) { return loot && k.type == typeid(*loot); });
    if (kind == std::end(Kinds))
        return {};

    Json json;
    json.Set("kind", kind->name);
    // ForEachField needs a mutable record, so it walks a clone and the caller's const one stays
    // untouched.
    ForEachField(*loot->Clone(), [&](const char* name, const auto& field) { json.Set(name, ToJson(field)); });

    // For whoever reads the file; none of these is read back.
    const Template view = loot->ViewPrefabOverride();
    json.Set("StackKey", loot->StackKey());
    json.Set("LootViewKey", loot->LootViewKey());
    json.Set("ViewPrefabOverride", view ? Json(view.Name()) : Json());
    json.Set("LootColor", ToJson(loot->LootColor()));
    return json;
}

LootPtr Read(const Json& json)
{
    const Json* kind = json.Find("kind");
    // A kind that is absent or not a string is treated like an unknown one.
    const LootPtr loot = kind && kind->IsString() ? Make(kind->AsString()) : nullptr;
    if (loot)
        ForEachField(*loot, [&](const char* name, auto& field) {
            if (const Json* member = json.Find(name); member && !member->IsNull())
                FromJson(*member, field);
        });
    return loot;
}

LootPtr ReadReward(const AssetNode& node)
{
    // The fields of all reward kinds together. The quest and step keys are absent, as quest
    // progress is no reward.
    node.AllowOnly({"kind", "amount", "key", "statType", "comboKey", "autoEquip", "equipSlotIndex", "potionKey"});
    const LootPtr loot = Make(node.Get<std::string>("kind"));
    // Fail is relied on not to return, since the record is dereferenced right after.
    if (!loot)
        node["kind"].Fail("unknown kind of loot");
    ForEachField(*loot, [&](const char* name, auto& field) {
        // A field left out keeps the constructor's default, such as an amount of 1.
        if (node.Has(name))
            FromAsset(node[name], field);
    });
    // Checked after the fields are read, because the flaws lie in their final values, defaults
    // included.
    if (const std::string_view flaw = FindFlaw(*loot); !flaw.empty())
        node.Fail(flaw);
    return loot;
}

} // namespace Vardello::Loot::LootableConverter
