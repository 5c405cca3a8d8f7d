#pragma once

#include "legacy/ui/ServiceWindow.h"

namespace Content::Scripts::UI::New::Trainings {

/// A trainings screen without content of its own; it only holds its slot.
class TrainingWindow : public Helpers::ServiceWindow<TrainingWindow> {};

} // namespace Content::Scripts::UI::New::Trainings
