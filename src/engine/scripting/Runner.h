#pragma once

#include "engine/scene/Component.h"

#include <utility>

namespace Engine::Scripting {

/// Carries its own copy of a value that plays over time, such as a sequence, so that objects taken from a pool can
/// each play one while many users share the asset that the value came from.
template <class T>
class Runner final : public Component {
public:
    explicit Runner(const T& value) : value(value) {}

    T& Value() { return value; }
    const T& Value() const { return value; }

private:
    T value;
};

} // namespace Engine::Scripting
