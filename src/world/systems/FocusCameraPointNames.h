#pragma once

#include "foundation/services/Consts.h"

namespace Vardello::Utils {

/// The keys of the camera focus points.
struct FocusCameraPointNames : Consts<FocusCameraPointNames> {
    VARDELLO_KEY(NONE);
    VARDELLO_KEY(TEST_POINT);
};

} // namespace Vardello::Utils
