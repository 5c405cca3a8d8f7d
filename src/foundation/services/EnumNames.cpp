/*
 * Cuts a Signature's argument list into member names, with one entry for each value, since
 * Discover pairs them with its candidates by index.
 */
#include "foundation/services/EnumNames.h"

#include "engine/core/Strings.h"

namespace Vardello::Utils::EnumDetail {

std::vector<std::string> ParseSignature(std::string_view signature)
{
    // It ends in "= {Scope::Enum::Member, (Scope::Enum)1, ...}]".
    constexpr std::string_view Opening = "= {";
    signature.remove_prefix(signature.find(Opening) + Opening.size());
    signature = signature.substr(0, signature.rfind('}'));

    std::vector<std::string> names = Engine::Split(signature, ',');
    for (std::string& name : names) {
        name.erase(0, name.rfind(':') + 1);
        // "(Scope::Enum)1" is "Enum)1" by now; the bracket marks a nameless value.
        if (name.find(')') != std::string::npos)
            name.clear();
    }
    return names;
}

} // namespace Vardello::Utils::EnumDetail
