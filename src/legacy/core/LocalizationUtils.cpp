#include "legacy/core/LocalizationUtils.h"

#include "engine/core/Global.h"

namespace Content::Scripts::Utils {

namespace LocalizationUtils {

std::string Localize(std::string_view key, const std::optional<std::vector<Argument>>& arguments)
{
    if (!arguments)
        return Vardello::LocalizationUtils::Localize(key);
    return Vardello::LocalizationUtils::LocalizeWith(key, *arguments);
}

std::string Localize(std::string_view key, const std::vector<Argument>& arguments)
{
    return Vardello::LocalizationUtils::LocalizeWith(key, arguments);
}

std::string LocalizeCallback(std::string_view text)
{
    return Vardello::LocalizationUtils::Localize(text);
}

} // namespace LocalizationUtils

namespace ViewBinding {

namespace {

struct Callback {
    LocalizeFunction function;
};

} // namespace

void SetLocalizeCallback(LocalizeFunction callback)
{
    Engine::Global<Callback>().function = std::move(callback);
}

std::string LocalizeBound(std::string_view text)
{
    const auto& callback = Engine::Global<Callback>().function;
    return callback ? callback(text) : std::string(text);
}

} // namespace ViewBinding

} // namespace Content::Scripts::Utils
