/*
 * Keeps the registry of the kinds of value that variables can hold, and fills it with the engine's
 * own. Each entry ties an id to a box class, a held type and the functions that make a box or read
 * a value. Register keeps all three keys unique, so a lookup by one of them has at most one
 * answer.
 */
#include "engine/scripting/ValueTypes.h"

#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/scripting/BasicValue.h"
#include "engine/scripting/ReadConstant.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Scripting {

namespace {

// Used for both the registration and TypeID, so that a box reports the id under which its kind is
// found.
constexpr std::string_view ObjectId = "object";

// The create function outlives this call, so it captures the id by value and hands it to each box.
template <class T>
ValueType Basic(std::string id)
{
    return {.id = id,
            .valueClass = typeid(BasicValue<T>),
            .held = typeid(T),
            .create = [id](const std::any& value) -> std::unique_ptr<VariableValue> {
                auto box = std::make_unique<BasicValue<T>>(id);
                box->Set(value);
                return box;
            },
            .read = [](const AssetNode& node) -> std::any { return ReadConstant<T>(node); }};
}

} // namespace

const std::string& ObjectValue::TypeID() const
{
    static const std::string id(ObjectId);
    return id;
}

// The pointer form of any_cast gives null instead of throwing, so an empty std::any or another
// type clears the box. The match is exact: a const SceneObject* does not count.
void ObjectValue::Set(const std::any& held)
{
    SceneObject* const* given = std::any_cast<SceneObject*>(&held);
    object = given ? *given : nullptr;
}

ValueTypes::ValueTypes()
{
    Register(Basic<double>("decimal"));
    Register(Basic<int>("integer"));
    Register(Basic<bool>("bool"));
    Register(Basic<std::string>("text"));
    Register(Basic<Color>("color"));
    Register(Basic<Vec3>("direction"));
    Register(Basic<Sprite>("sprite"));
    Register(Basic<AudioClipPtr>("audio"));
    Register(Basic<Location>("location"));
    Register({.id = std::string(ObjectId),
              .valueClass = typeid(ObjectValue),
              .held = typeid(SceneObject*),
              .create = [](const std::any& value) -> std::unique_ptr<VariableValue> {
                  auto box = std::make_unique<ObjectValue>();
                  box->Set(value);
                  return box;
              },
              .read = nullptr});
}

void ValueTypes::Register(ValueType type)
{
    // One shared key is enough to refuse an entry: a new id that also holds int clashes with
    // "integer". Testing before the push leaves the registry unchanged on failure.
    if (Find(type.id) || FindByClass(type.valueClass) || FindByHeld(type.held))
        throw std::logic_error(fmt::format("the variable type \"{}\" is registered twice", type.id));
    types.push_back(std::move(type));
}

// The result points into the vector, so a later Register may leave it dangling; the same goes for
// the two lookups below.
const ValueType* ValueTypes::Find(std::string_view id) const
{
    const auto type = std::ranges::find(types, id, &ValueType::id);
    return type == types.end() ? nullptr : &*type;
}

const ValueType* ValueTypes::FindByClass(std::type_index valueClass) const
{
    const auto type = std::ranges::find(types, valueClass, &ValueType::valueClass);
    return type == types.end() ? nullptr : &*type;
}

const ValueType* ValueTypes::FindByHeld(std::type_index held) const
{
    const auto type = std::ranges::find(types, held, &ValueType::held);
    return type == types.end() ? nullptr : &*type;
}

std::unique_ptr<VariableValue> ValueTypes::Create(std::string_view id, const std::any& value) const
{
    const ValueType* type = Find(id);
    if (!type)
        throw std::logic_error(fmt::format("there is no variable type \"{}\"", id));
    return type->create(value);
}

ValueTypes& Values()
{
    return Global<ValueTypes>();
}

} // namespace Engine::Scripting
