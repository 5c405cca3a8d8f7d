#pragma once

#include "foundation/Prelude.h"

namespace Vardello {

/// Makes the run's one FloatingTextHelper, through which world systems show floating texts.
class FloatingTextPluginBootstrap final : public Component {
public:
    /// When unset, a scene that holds a floating number gets the standard template, and any other no floating texts.
    Template defaultFloatingText;

private:
    void OnCreate() override;
};

} // namespace Vardello
