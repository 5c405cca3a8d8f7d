#pragma once

#include "engine/scripting/ValueTypes.h"
#include "engine/scripting/VariableRef.h"

namespace Engine::Scripting {

/// The value of T that a box holds, or T's empty value when the box is missing or holds another kind.
template <class T>
T ValueOf(const VariableValue* box)
{
    if (!box || box->Type() != typeid(T))
        return T{};
    const std::any held = box->Get();
    const T* value = std::any_cast<T>(&held);
    return value ? *value : T{};
}

/// Reads a variable, which gives something only while it holds a value of this kind.
template <class T>
class GetVariable final : public PropertyTypeGet<T> {
public:
    explicit GetVariable(VariableRef variable) : variable(std::move(variable)) {}
    T Get(const Args& args) const override { return ValueOf<T>(variable.Resolve(args)); }
    std::string String() const override { return variable.String(); }

private:
    VariableRef variable;
};

/// Writes a variable of this kind; one of another kind, or none, is left alone.
template <class T>
class SetVariable final : public PropertyTypeSet<T> {
public:
    explicit SetVariable(VariableRef variable) : variable(std::move(variable)) {}

    void Set(const T& value, const Args& args) const override
    {
        VariableValue* box = variable.Resolve(args);
        if (box && box->Type() == typeid(T))
            box->Set(value);
    }
    T Get(const Args& args) const override { return ValueOf<T>(variable.Resolve(args)); }
    std::string String() const override { return variable.String(); }

private:
    VariableRef variable;
};

} // namespace Engine::Scripting
