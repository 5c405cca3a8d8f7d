#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/ReactiveNode.h"
#include "legacy/core/BaseUserData.h"

#include <cmath>
#include <type_traits>

namespace Content::Scripts::DataModels::DataVariants {

/// Whether a number is finite; a value of another kind always is.
template <class T>
bool IsFinite(const T& value)
{
    if constexpr (std::is_floating_point_v<T>)
        return std::isfinite(value);
    else
        return true;
}
/// Whether each component of a vector is finite.
template <glm::length_t Length, glm::qualifier Precision>
bool IsFinite(const glm::vec<Length, float, Precision>& vector)
{
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

/// A node of one plain value, written by the options' formatter for T.
template <class T>
class UserDataVal final : public BaseUserData {
public:
    /// A node of the default value.
    explicit UserDataVal(const UserDataArguments& arguments, T defaultValue = T{})
        : BaseUserData(arguments), value(std::move(defaultValue))
    {
    }

    /// A tracked read.
    const T& Value() const
    {
        Track();
        return value;
    }
    /// Every write notifies, an equal value too, so that a write always reaches what follows the node.
    void SetValue(T newValue)
    {
        value = std::move(newValue);
        Dirty();
    }

    /// Writes the node's form with the options' formatters.
    void Serialize(MessagePack::Writer& writer, const SerializerOptions& options) const override
    {
        options.Write(writer, value);
    }
    /// A number or vector that is not finite keeps the default: play never makes one, and it would stay in every sum
    /// after it, or put the player nowhere.
    void Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) override
    {
        T read = options.Read<T>(reader);
        if (IsFinite(read))
            value = std::move(read);
    }
    void AddChild(const Text&, std::shared_ptr<BaseUserData>) override
    {
        throw std::logic_error("No children allowed");
    }

private:
    T value;
};

} // namespace Content::Scripts::DataModels::DataVariants
