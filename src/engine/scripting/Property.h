#pragma once

#include "engine/scripting/Args.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine::Scripting {

/// One way of computing a T from a script's Args: a constant, the script's self, a variable. Choices are shared
/// configuration, so they keep no state of a run.
template <class T>
class PropertyTypeGet {
public:
    virtual ~PropertyTypeGet() = default;
    virtual T Get(const Args& args) const = 0;
    /// How the choice reads in a node's title.
    virtual std::string String() const = 0;
};

/// The choice that gives nothing: T's empty value (0, false, no text, no object).
template <class T>
class GetNone final : public PropertyTypeGet<T> {
public:
    T Get(const Args&) const override { return T{}; }
    std::string String() const override { return "(none)"; }
};

/// An input of a node: holds one choice, by default none, and computes its value from the Args when asked.
template <class T>
class PropertyGet {
public:
    using Value = T;

    PropertyGet() : choice(std::make_shared<GetNone<T>>()) {}
    explicit PropertyGet(std::shared_ptr<const PropertyTypeGet<T>> choice) : choice(std::move(choice)) {}

    T Get(const Args& args) const { return choice->Get(args); }
    std::string String() const { return choice->String(); }
    const PropertyTypeGet<T>& Choice() const { return *choice; }

private:
    std::shared_ptr<const PropertyTypeGet<T>> choice;
};

/// One way of storing a T somewhere that the Args lead to, and of reading what it holds now.
template <class T>
class PropertyTypeSet {
public:
    virtual ~PropertyTypeSet() = default;
    virtual void Set(const T& value, const Args& args) const = 0;
    virtual T Get(const Args& args) const = 0;
    virtual std::string String() const = 0;
};

/// The choice that stores nowhere.
template <class T>
class SetNone final : public PropertyTypeSet<T> {
public:
    void Set(const T&, const Args&) const override {}
    T Get(const Args&) const override { return T{}; }
    std::string String() const override { return "(none)"; }
};

/// An output of a node: holds one choice, by default none.
template <class T>
class PropertySet {
public:
    using Value = T;

    PropertySet() : choice(std::make_shared<SetNone<T>>()) {}
    explicit PropertySet(std::shared_ptr<const PropertyTypeSet<T>> choice) : choice(std::move(choice)) {}

    void Set(const T& value, const Args& args) const { choice->Set(value, args); }
    T Get(const Args& args) const { return choice->Get(args); }
    std::string String() const { return choice->String(); }

private:
    std::shared_ptr<const PropertyTypeSet<T>> choice;
};

} // namespace Engine::Scripting
