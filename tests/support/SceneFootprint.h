#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

namespace Testing {

/// The windows' pooled views: those handed out, and those given back and waiting in their pools.
struct PooledViewCount {
    int out = 0;
    int back = 0;
    bool operator==(const PooledViewCount&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PooledViewCount& count);

/// Counts the pooled instances that are views, those with a rect transform, which the scene has not destroyed.
PooledViewCount CountPooledViews();

/// What the running scene holds: its objects, its pooled views, and the reactive graph's nodes and reactions.
struct SceneFootprint {
    std::size_t objects = 0;
    PooledViewCount views;
    std::int64_t nodes = 0;
    std::int64_t reactions = 0;
    bool operator==(const SceneFootprint&) const = default;
    /// The larger of the two in every count.
    SceneFootprint Peak(const SceneFootprint& other) const;
    /// Whether no count is above the bound's.
    bool Within(const SceneFootprint& bound) const;
};
std::ostream& operator<<(std::ostream& out, const SceneFootprint& footprint);

/// Measures the running scene.
SceneFootprint MeasureSceneFootprint();

} // namespace Testing
