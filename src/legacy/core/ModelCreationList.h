#pragma once

#include "engine/reactive/Lifetime.h"
#include "foundation/util/Helper.h"
#include "legacy/core/Model.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Content::Scripts::DataModels {

class Initializer;

/// The order in which the older root makes its models and helpers, and what each is made with. The order matters: a
/// model whose initialisation reads the children of another keyed model comes after it.
namespace ModelCreationList {

/// The 24 models, by name, in creation order.
const std::vector<std::string_view>& ModelOrder();
/// The models of the list, made in order with the nested lifetime.
std::vector<std::shared_ptr<Model>> CreateModels(Initializer& root, const Engine::Lifetime& lifetime);
/// The helpers, made in order with the nested lifetime.
std::vector<std::shared_ptr<Helpers::Base::Helper>> CreateHelpers(Initializer& root, const Engine::Lifetime& lifetime);
/// By area, the keys of the records that the models make at every start from the root's configurations: those of
/// the currencies, constructions, trainings, upgrades and quests.
std::map<std::string, std::vector<std::string>, std::less<>> FixedRecordKeys(const Initializer& root);
/// The player's balance of a currency for Price, or -1 without that currency.
std::function<double(const std::string&)> PriceBalanceProvider();

} // namespace ModelCreationList

} // namespace Content::Scripts::DataModels
