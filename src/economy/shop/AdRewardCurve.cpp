/*
 * Turns a player's power into income rates by interpolating between the rows of a table. FromAsset
 * fills the table and enforces its order, which SamplePoint relies on; StatPerMin then picks one
 * rate from the sampled row. The provider finds the shared curve and keeps it for the run.
 */
#include "economy/shop/AdRewardCurve.h"

#include "economy/slot_trainer/SlotNames.h"
#include "engine/core/Assets.h"
#include "engine/scene/Resources.h"
#include "foundation/Prelude.h"

#include <algorithm>

namespace Vardello::Ads {

AdRewardCurve AdRewardCurve::FromAsset(const AssetNode& node)
{
    node.AllowOnly({"points"});
    AdRewardCurve curve;
    for (const AssetNode& row : node.Items("points")) {
        row.AllowOnly({"power", "goldPerMin", "hpExpPerMin", "handsPerMin", "legsPerMin", "spinPerMin", "jumpPerMin"});
        // The values are positional and must follow the order of Point's fields. Only power is
        // required.
        const Point point{row.Get<float>("power"),     row.Get("goldPerMin", 0.f), row.Get("hpExpPerMin", 0.f),
                          row.Get("handsPerMin", 0.f), row.Get("legsPerMin", 0.f), row.Get("spinPerMin", 0.f),
                          row.Get("jumpPerMin", 0.f)};
        // HasData guards back() on the first row. Equal powers are accepted, so a table may
        // contain a step.
        if (curve.HasData() && point.power < curve.points.back().power)
            row.Fail("rows must be in ascending order of power");
        curve.points.push_back(point);
    }
    return curve;
}

float AdRewardCurve::ComputePower(float hands, float legs, float spin, float jump)
{
    return std::max(0.f, hands) + std::max(0.f, legs) + std::max(0.f, spin) + std::max(0.f, jump);
}

AdRewardCurve::Point AdRewardCurve::Lerp(const Point& a, const Point& b, float t)
{
    const auto mix = [&](float Point::*field) { return Engine::Lerp(a.*field, b.*field, t); };
    // A new field of Point must be added here too, in the same place, or it will stay 0 in
    // interpolated rows.
    return {mix(&Point::power),      mix(&Point::goldPerMin), mix(&Point::hpExpPerMin), mix(&Point::handsPerMin),
            mix(&Point::legsPerMin), mix(&Point::spinPerMin), mix(&Point::jumpPerMin)};
}

AdRewardCurve::Point AdRewardCurve::SamplePoint(float power) const
{
    if (points.empty())
        return {};
    // Past this check the first row lies below the power, so the row found next has a predecessor.
    if (points.front().power >= power)
        return points.front();
    const auto above = std::ranges::find_if(points, [power](const Point& point) { return point.power >= power; });
    // At or beyond the last power the last row applies, even if several rows share that power.
    if (above == points.end() || points.back().power <= power)
        return points.back();
    const Point& below = *std::prev(above);
    // The lower row is strictly below the power and the upper one is not, so their distance is
    // never zero. Between rows at 100 and 200, a power of 150 gives t = 0.5, the mean of both.
    return Lerp(below, *above, InverseLerp(below.power, above->power, power));
}

float AdRewardCurve::Point::StatPerMin(std::string_view statKey) const
{
    using Symbols = SlotTrainer::SlotSymbolNames;
    if (statKey == Symbols::HANDS)
        return handsPerMin;
    if (statKey == Symbols::LEGS)
        return legsPerMin;
    if (statKey == Symbols::SPIN)
        return spinPerMin;
    if (statKey == Symbols::JUMP)
        return jumpPerMin;
    return statKey == Symbols::HP ? hpExpPerMin : 0;
}

std::shared_ptr<const AdRewardCurve> AdRewardCurveProvider::Get()
{
    struct Resolved {
        // The lookup and its warning sit in the constructor, so a missing curve is remembered as
        // null and not looked for again on later calls.
        Resolved() : curve(Resources::Find<AdRewardCurve>(ResourceName))
        {
            if (!curve)
                Log::Warning("[AdRewardCurveProvider] AdRewardCurve not found in Resources. "
                             "Run Vardello > Balance > Bake Ad Reward Curve.");
        }
        std::shared_ptr<const AdRewardCurve> curve;
    };
    return Global<Resolved>().curve;
}

} // namespace Vardello::Ads
