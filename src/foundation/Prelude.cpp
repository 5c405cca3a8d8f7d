#include "foundation/Prelude.h"
