#pragma once

#include "engine/reactive/ReactiveNode.h"
#include "legacy/core/BaseUserData.h"

#include <cmath>
#include <type_traits>

namespace Content::Scripts::DataModels::DataVariants {

/// A node of one plain value, written by the options' formatter for T.
template <class T>
class UserDataVal final : public BaseUserData {
public:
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

    void Serialize(MessagePack::Writer& writer, const SerializerOptions& options) const override
    {
        options.Write(writer, value);
    }
    /// A number that is not finite keeps the default: play never makes one, and it would stay in every sum after it.
    void Deserialize(MessagePack::Reader& reader, const SerializerOptions& options) override
    {
        T read = options.Read<T>(reader);
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(read))
                return;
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
