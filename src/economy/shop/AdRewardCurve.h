#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class AssetNode;
}

namespace Vardello::Ads {

/// What a player of a given power earns per minute. Shop packs and ad bonuses are sized from it.
struct AdRewardCurve {
    struct Point {
        float power = 0;
        float goldPerMin = 0;
        float hpExpPerMin = 0;
        float handsPerMin = 0;
        float legsPerMin = 0;
        float spinPerMin = 0;
        float jumpPerMin = 0;

        /// For "Hands", "Legs", "Spin", "Jump" and "HP"; 0 for any other key.
        float StatPerMin(std::string_view statKey) const;
    };

    /// In ascending order of power.
    std::vector<Point> points;

    /// Reads {"points": [{"power": ..., "goldPerMin": ...}, ...]}; a rate that is left out is 0.
    static AdRewardCurve FromAsset(const Engine::AssetNode& node);
    /// The sum of the four combat stats, each negative one counting as 0.
    static float ComputePower(float hands, float legs, float spin, float jump);
    /// Every field interpolated, with t clamped to [0, 1].
    static Point Lerp(const Point& a, const Point& b, float t);

    bool HasData() const { return !points.empty(); }
    /// The row at this power: interpolated inside the table, its first or last row outside, zeros without one.
    Point SamplePoint(float power) const;
    float GetGoldPerMin(float power) const { return SamplePoint(power).goldPerMin; }
    float GetHpExpPerMin(float power) const { return SamplePoint(power).hpExpPerMin; }
    float GetStatPerMin(std::string_view statKey, float power) const { return SamplePoint(power).StatPerMin(statKey); }
};

namespace AdRewardCurveProvider {

/// The name under which the curve is registered in Resources.
inline constexpr const char* ResourceName = "AdRewardCurve";

/// The game's curve, looked for once per run; null, after one warning, when there is none.
std::shared_ptr<const AdRewardCurve> Get();

} // namespace AdRewardCurveProvider

} // namespace Vardello::Ads
