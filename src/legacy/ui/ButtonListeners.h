#pragma once

#include "engine/reactive/Lifetime.h"
#include "engine/ui/Button.h"

namespace Content::Scripts::UI::Helpers {

/// Empties the button's listeners when the lifetime ends, so that a closed window or a released view answers no tap.
inline void ClearListenersOnEnd(const Engine::Lifetime& lifetime, const Engine::Ref<Engine::Button>& button)
{
    lifetime.Register([button] {
        if (button)
            button->OnClick.Clear();
    });
}

} // namespace Content::Scripts::UI::Helpers
