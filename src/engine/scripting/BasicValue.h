#pragma once

#include "engine/scripting/Kinds.h"
#include "engine/scripting/VariableValue.h"

namespace Engine::Scripting {

/// The box of one of the engine's kinds of value; the empty value is T's default.
template <class T>
class BasicValue final : public VariableValue {
public:
    explicit BasicValue(std::string id, T value = T{}) : id(std::move(id)), value(std::move(value)) {}

    std::string ToString() const override { return ToText(value); }
    const std::string& TypeID() const override { return id; }
    std::type_index Type() const override { return typeid(T); }
    bool CanSave() const override { return true; }
    std::unique_ptr<VariableValue> Copy() const override { return std::make_unique<BasicValue>(id, value); }
    std::any Get() const override { return value; }
    void Set(const std::any& held) override
    {
        const T* given = std::any_cast<T>(&held);
        value = given ? *given : T{};
    }

private:
    std::string id;
    T value;
};

/// The box of a scene object, which reads as none once the object is destroyed. It holds a SceneObject*.
class ObjectValue final : public VariableValue {
public:
    explicit ObjectValue(SceneObject* object = nullptr) : object(object) {}

    std::string ToString() const override { return ToText(object.Get()); }
    const std::string& TypeID() const override;
    std::type_index Type() const override { return typeid(SceneObject*); }
    bool CanSave() const override { return false; }
    std::unique_ptr<VariableValue> Copy() const override { return std::make_unique<ObjectValue>(object); }
    std::any Get() const override { return object.Get(); }
    void Set(const std::any& held) override;

private:
    Ref<SceneObject> object;
};

} // namespace Engine::Scripting
