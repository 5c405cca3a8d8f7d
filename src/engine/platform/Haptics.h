#pragma once

#include "engine/core/Event.h"

namespace Engine {

enum class HapticPreset { SoftImpact, MediumImpact };

/// The device's vibration motor. A desktop has none, so a preset is only announced.
namespace Haptics {

void Play(HapticPreset preset);
Event<HapticPreset>& OnPlayed();

} // namespace Haptics

} // namespace Engine
