#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine::Scripting {

/// The box in which a variable keeps its value. Each kind of value that variables may hold is a class of its own,
/// registered with ValueTypes under a fixed id such as "decimal" or "shield". The held value crosses this interface
/// as a std::any of the kind's held type.
class VariableValue {
public:
    virtual ~VariableValue() = default;

    /// The value as a title shows it; "(none)" when empty.
    virtual std::string ToString() const = 0;
    /// The id under which the kind is registered.
    virtual const std::string& TypeID() const = 0;
    /// The held type.
    virtual std::type_index Type() const = 0;
    /// Whether a value of this kind could be written to a save; variables themselves are never saved.
    virtual bool CanSave() const = 0;
    /// A box of the same kind holding the same value; an asset is shared, never copied.
    virtual std::unique_ptr<VariableValue> Copy() const = 0;
    /// An empty std::any when it holds nothing.
    virtual std::any Get() const = 0;
    /// Holds the value when it is of the held type; anything else, and an empty std::any, leaves it empty.
    virtual void Set(const std::any& value) = 0;
};

} // namespace Engine::Scripting
