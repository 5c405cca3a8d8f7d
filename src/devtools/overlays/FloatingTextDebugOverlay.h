#pragma once

#include "devtools/gui/DevOverlay.h"

#include <deque>
#include <string>

namespace Vardello::Cheats {

/// Marks in the world, and lists, where the latest floating texts appeared. It records while it is off too.
class FloatingTextDebugOverlay final : public SwitchedOverlay<FloatingTextDebugOverlay, Key::F3> {
public:
    static constexpr std::size_t MaxRecords = 64;
    /// Seconds of game time over which a record fades, and after which it is forgotten.
    static constexpr float RecordTTL = 20;

    static FloatingTextDebugOverlay* Instance() { return Service<FloatingTextDebugOverlay>::Get(); }
    /// Nothing when the scene holds no such overlay.
    static void RecordSpawn(Vec3 worldPos, std::string message, Color color);

private:
    struct SpawnRecord {
        Vec3 worldPos;
        std::string message;
        Color color;
        float time = 0;

        float Age() const { return Time::Now() - time; }
    };

    void OnCreate() override { Service<FloatingTextDebugOverlay>::Set(this); }
    void OnStart() override;
    void Track() override;
    void Draw() override;

    void DrawList() const;

    /// Oldest first.
    std::deque<SpawnRecord> records;
};

} // namespace Vardello::Cheats
