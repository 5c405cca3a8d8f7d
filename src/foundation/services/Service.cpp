/*
 * Builds the error for an empty service slot, naming the pointer type without its last '*'.
 */
#include "foundation/services/Service.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace Vardello::Utils {

void ThrowMissingService(const std::type_info& pointerType)
{
    const std::string pointerName = Engine::FullTypeName(pointerType);
    throw std::logic_error("[Service] " + pointerName.substr(0, pointerName.rfind('*')) + " is not registered");
}

} // namespace Vardello::Utils
