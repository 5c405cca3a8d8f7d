/*
 * Applies the frame rate and language settings at start-up.
 */
#include "legacy/core/GameControllerModel.h"

#include "engine/core/Localisation.h"
#include "engine/core/Time.h"

namespace Content::Scripts::DataModels {

void GameControllerModel::OnInitialize()
{
    Engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    const auto locales = Engine::Localisation::Locales();
    // The check matters because front() on an empty list is undefined.
    if (!locales.empty())
        Engine::Localisation::SelectLocale(locales.front());
}

} // namespace Content::Scripts::DataModels
