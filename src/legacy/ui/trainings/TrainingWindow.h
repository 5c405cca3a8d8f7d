#pragma once

#include "legacy/ui/ServiceWindow.h"

namespace Content::Scripts::UI::New::Trainings {

/// A trainings screen without content of its own; it only holds its slot. A gym run is shown by the other window of
/// this name, Content::Scripts::UI::Stats::TrainingWindow.
class TrainingWindow : public Helpers::ServiceWindow<TrainingWindow> {};

} // namespace Content::Scripts::UI::New::Trainings
