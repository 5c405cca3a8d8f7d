#pragma once

#include "combat/units/Spawner.h"
#include "foundation/ui/SimWindowBase.h"
#include "ui/hud/overlays/WorldViews.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Vardello {

class LabelSpreader;

/// Counts down over a cleared spawner until its enemies return.
class WorldSpawnerView final : public BaseView, public IWorldViewElement<Spawner> {
public:
    /// All that is drawn; shown during the cooldown.
    Ref<SceneObject> content;
    Ref<Text> timerText;
    Ref<Image> fillImage;

    void Bind(Spawner& subject) override;
    void Unbind() override { spawner = nullptr; }
    void Process();
    void Tick(const Camera& camera, const RectTransform& root) override;
    /// Moves it, after Tick, to the nearest place on the screen where it covers nothing placed on the board before it,
    /// and claims that.
    void GiveWay(LabelSpreader& board);

private:
    Ref<Spawner> spawner;
};

/// Keeps a marker for every spawner that has a cooldown after it is cleared.
class WorldSpawnerWindow final : public SimWindow<WorldSpawnerWindow> {
public:
    Ref<RectTransform> viewsRoot;
    Template viewPrefab;

    bool IsConstant() const override { return true; }

private:
    void OnOpen() override;
    void OnClose() override { views.Clear(); }
    void OnAfterCamera() override;

    void OnSpawnerRegister(Spawner& spawner);

    WorldViews<Spawner, WorldSpawnerView> views;
};

} // namespace Vardello
