#pragma once

#include "engine/reactive/ReactiveNode.h"

#include <concepts>
#include <optional>

namespace Engine {

namespace Detail {
/// Values that cannot be compared always count as different.
template <class T>
bool IsSameValue(const T& a, const T& b)
{
    if constexpr (std::equality_comparable<T>)
        return a == b;
    else
        return false;
}
} // namespace Detail

/// An observable value: a Computed or a reaction that reads it follows it from then on. It can be moved, not copied;
/// share one through a std::shared_ptr. Value and SetValue throw LifetimeEndedError after its lifetime.
template <class T>
class Atom {
public:
    Atom() : Atom(T{}) {}
    explicit Atom(T value) : Atom(Lifetime::Eternal(), std::move(value)) {}
    Atom(Lifetime lifetime, T value)
        : node(std::make_shared<Detail::ReactiveNode>(std::move(lifetime))), value(std::move(value))
    {
    }
    Atom(Atom&&) noexcept = default;

    const T& Value() const
    {
        node->Read();
        return value;
    }

    /// An equal value changes nothing. Otherwise the reactions that follow it have run when this returns, or, when it
    /// is called from a reaction, as soon as that one ends.
    void SetValue(T newValue)
    {
        node->GetLifetime().ThrowIfEnded();
        if (Detail::IsSameValue(value, newValue))
            return;
        value = std::move(newValue);
        Invalidate();
    }

    /// Wakes what follows it although nothing changed.
    void Invalidate() const { node->Invalidate(); }

private:
    std::shared_ptr<Detail::ReactiveNode> node;
    T value;
};

/// A value derived from atoms and other computed values. It is computed when first read, and again when read after one
/// of those has changed; a result equal to the last wakes nobody. The function's error reaches every reader.
template <class T>
class Computed {
public:
    explicit Computed(std::function<T()> pull) : Computed(Lifetime::Eternal(), std::move(pull)) {}

    /// With keepAlive, once read it is recomputed at each change, without waiting for the next read.
    Computed(Lifetime lifetime, std::function<T()> pull, bool keepAlive = false, std::string debugName = {})
    {
        using Timing = Detail::ReactiveNode::Timing;
        auto evaluate = [pull = std::move(pull), result = result] {
            T value = pull();
            if (*result && Detail::IsSameValue(**result, value))
                return false;
            result->emplace(std::move(value));
            return true;
        };
        node = std::make_shared<Detail::ReactiveNode>(std::move(lifetime), std::move(evaluate),
                                                      keepAlive ? Timing::Eager : Timing::Lazy, std::move(debugName));
    }

    Computed(Computed&&) noexcept = default;
    ~Computed()
    {
        if (node)
            node->Stop();
    }

    /// Throws LifetimeEndedError after its lifetime.
    const T& Value() const
    {
        node->Read();
        return **result;
    }

    /// Has it recomputed, and wakes what follows it, although nothing that it read has changed.
    void Invalidate() const { node->Invalidate(); }

private:
    std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();
    std::shared_ptr<Detail::ReactiveNode> node;
};

} // namespace Engine
