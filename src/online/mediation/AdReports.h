#pragma once

#include "engine/platform/kits/AdKit.h"

namespace Vardello::Mediation::Ads {

/// Sends the analytics event of an ad's new state. Revenue also goes to the attribution and analytics services.
void ReportAdNotice(const Engine::AdNotice& notice);

} // namespace Vardello::Mediation::Ads
