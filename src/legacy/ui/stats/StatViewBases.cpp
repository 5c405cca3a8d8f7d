#include "legacy/ui/stats/StatViewBases.h"

#include "legacy/core/MathExtension.h"

#include <cmath>

namespace Content::Scripts::UI::New::Stats {

std::string StatCategoryKey(const std::string& category)
{
    static constexpr std::string_view Prefix = "STAT_CATEGORY_";
    return category.starts_with(Prefix) ? category : std::string(Prefix) + category;
}

std::string StatNumberText(double value, bool percent)
{
    // Rounded to millionths, so that a fraction's binary error shows neither as 5.00 nor as 11.9.
    return Extensions::MathExtension::Format(percent ? std::round(value * 100 * 1e6) / 1e6 : value);
}

} // namespace Content::Scripts::UI::New::Stats
