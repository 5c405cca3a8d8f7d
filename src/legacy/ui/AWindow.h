#pragma once

#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/RectTransform.h"
#include "legacy/ui/BaseView.h"
#include "legacy/ui/ILifetimeScope.h"
#include "legacy/ui/LazyLifetime.h"

#include <functional>
#include <vector>

namespace Engine {
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace Content::Scripts::UI::Helpers {

/// The base of every older screen. It has no engine callbacks of its own: the scene's WindowsController drives it. It
/// is shown and hidden only by fading its canvas group, and its object stays active when it closes.
class AWindow : public Engine::UiComponent, public ILifetimeScope {
public:
    /// The time of a full fade, in unscaled seconds.
    static constexpr float FADE_DURATION = 0.25f;

    /// The canvas, canvas group and touch switch of the whole window: those on its own object. The canvas finds
    /// what a touch hits itself, so it also serves as the window's raycaster.
    Engine::Canvas* Canvas() const;
    Engine::CanvasGroup& CanvasGroup() const;

    /// The lifetime of the current opening, made on the first read after the last close.
    Engine::Lifetime WindowLifetime() { return lifetime.Get(); }
    Engine::Lifetime GetLifetime() override { return WindowLifetime(); }

    /// Whether it is open now: shown, or fading in, and taking touches.
    bool IsOpen() const;
    /// Whether a backdrop lies right under it, so that the play behind it is out of sight and reach while it is shown.
    bool CoversPlay() const;

    /// A window that stays out of the controller's last-closed memory.
    virtual bool IgnoreForLastClosed() const { return false; }
    virtual bool CanOpen() const { return true; }
    /// Opened at the scene's start rather than closed.
    virtual bool IsConstant() const { return false; }
    /// Builds the opening's bindings on WindowLifetime; Open calls it after OnOpen.
    virtual void UpdateContent() {}
    /// Stores the window in its own legacy service slot.
    virtual void RegisterService() = 0;
    /// What Open does instead when CanOpen is false: tell the player why.
    virtual void CantOpenAction() {}
    virtual void OnAwake() {}
    /// Ends the opening and destroys the window component.
    virtual void OnDispose();
    /// Marks the three calls that only the windows controller makes, at the scene's first frame and in every frame,
    /// open or not; the engine's callbacks of those names never reach a window.
    struct ByController {};
    /// Opens a constant window, and hides any other without OnClose.
    virtual void OnStart(ByController);
    virtual void OnUpdate(ByController) {}
    virtual void OnLateUpdate(ByController) {}
    virtual void OnOpen() {}
    virtual void OnClose() {}

    /// Shows the window, fading in from its current alpha, and builds its content; or, if it may not open, only
    /// CantOpenAction.
    void Open();
    /// Remembers the window as the controller's last closed one, unless it is ignored for that, then hides it.
    void Close();
    /// Ends the opening and fades out, without the last-closed memory or OnClose.
    void CloseInternal();

    /// Keeps one view per item, in the items' order: a view whose template is still right is bound again in place,
    /// others come from and go back to the pool. New views start at (0, initialYOffset) under the content parent.
    template <class View, class Item>
    static void UpdateListBaseViews(const std::vector<Item>& data, std::vector<Engine::Ref<View>>& currentViews,
                                    const std::function<Engine::Template(const Item&)>& templateSelector,
                                    Engine::RectTransform& contentParent, int poolSize, float initialYOffset);
    template <class View, class Item>
    static void UpdateListBaseViews(const std::vector<Item>& data, std::vector<Engine::Ref<View>>& currentViews,
                                    const Engine::Template& source, Engine::RectTransform& contentParent, int poolSize,
                                    float initialYOffset);
    /// The same for a single view held in a field; it stays empty when the pool yields none.
    template <class View, class Item>
    static void UpdateBaseSoloView(const Item& data, Engine::Ref<View>& currentView,
                                   const std::function<Engine::Template(const Item&)>& templateSelector,
                                   Engine::RectTransform& contentParent, int poolSize);
    template <class View, class Item>
    static void UpdateBaseSoloView(const Item& data, Engine::Ref<View>& currentView, const Engine::Template& source,
                                   Engine::RectTransform& contentParent, int poolSize);
    /// Gives every view that still exists back to its pool, last first, and empties the list.
    template <class View>
    static void ClearListViews(std::vector<Engine::Ref<View>>& currentViews);
    /// Gives the view back and forgets it; a view without a template is left where it is.
    template <class View>
    static void ClearSoloView(Engine::Ref<View>& currentView);

protected:
    /// A destroyed window's bindings must not outlive it, however the scene ends.
    void OnDestroy() override { lifetime.Dispose(); }

private:
    void FadeTo(float alpha, float duration);
    /// Tells the scene's play-cover watcher that a window over the play has opened or closed.
    void TellPlayCoverWatcher() const;

    template <class View>
    static View* PickView(const Engine::Template& source, int poolSize, Engine::Vec3 position);
    template <class View>
    static void ReleaseView(View& view);
    template <class View, class Item>
    static void SyncListViews(const std::vector<Item>& data, std::vector<Engine::Ref<View>>& currentViews,
                              const std::function<Engine::Template(const Item&)>& templateSelector,
                              bool anyTemplateFits, Engine::RectTransform& contentParent, int poolSize,
                              float initialYOffset);

    LazyLifetime lifetime;
};

template <class View>
View* AWindow::PickView(const Engine::Template& source, int poolSize, Engine::Vec3 position)
{
    return Engine::ObjectPool::Pick<View>(source, position, Engine::Quat(1, 0, 0, 0), poolSize,
                                          Engine::ObjectPool::Forever);
}

template <class View>
void AWindow::ReleaseView(View& view)
{
    Engine::ObjectPool::Release(view.Object(), view.OriginalTemplate());
}

template <class View, class Item>
void AWindow::SyncListViews(const std::vector<Item>& data, std::vector<Engine::Ref<View>>& currentViews,
                            const std::function<Engine::Template(const Item&)>& templateSelector, bool anyTemplateFits,
                            Engine::RectTransform& contentParent, int poolSize, float initialYOffset)
{
    const Engine::Vec3 start(0, initialYOffset, 0);
    auto bindNew = [&](View& view, const Item& item, const Engine::Template& source) {
        view.Object().SetParent(&contentParent.Object(), Engine::Keep::LocalPose);
        view.Object().SetLocalScale(1);
        view.UpdateData(item);
        view.SetTemplate(source);
    };
    const std::size_t kept = std::min(currentViews.size(), data.size());
    for (std::size_t i = 0; i < kept; ++i) {
        const Engine::Template source = templateSelector(data[i]);
        View* view = currentViews[i];
        if (view && (anyTemplateFits || view->OriginalTemplate() == source)) {
            view->UpdateData(data[i]);
            continue;
        }
        if (view)
            ReleaseView(*view);
        // A slot whose new view does not come stays empty, so that no released view is bound again.
        currentViews[i] = PickView<View>(source, poolSize, start);
        if (View* picked = currentViews[i])
            bindNew(*picked, data[i], source);
    }
    for (std::size_t i = currentViews.size(); i < data.size(); ++i) {
        const Engine::Template source = templateSelector(data[i]);
        View* picked = PickView<View>(source, poolSize, start);
        if (!picked) {
            Engine::Log::Error("Pool returned null view");
            continue;
        }
        bindNew(*picked, data[i], source);
        currentViews.emplace_back(picked);
    }
    while (currentViews.size() > data.size()) {
        if (View* view = currentViews.back())
            ReleaseView(*view);
        currentViews.pop_back();
    }
}

template <class View, class Item>
void AWindow::UpdateListBaseViews(const std::vector<Item>& data, std::vector<Engine::Ref<View>>& currentViews,
                                  const std::function<Engine::Template(const Item&)>& templateSelector,
                                  Engine::RectTransform& contentParent, int poolSize, float initialYOffset)
{
    SyncListViews(data, currentViews, templateSelector, false, contentParent, poolSize, initialYOffset);
}

template <class View, class Item>
void AWindow::UpdateListBaseViews(const std::vector<Item>& data, std::vector<Engine::Ref<View>>& currentViews,
                                  const Engine::Template& source, Engine::RectTransform& contentParent, int poolSize,
                                  float initialYOffset)
{
    const std::function<Engine::Template(const Item&)> selector = [&source](const Item&) { return source; };
    SyncListViews(data, currentViews, selector, true, contentParent, poolSize, initialYOffset);
}

template <class View, class Item>
void AWindow::UpdateBaseSoloView(const Item& data, Engine::Ref<View>& currentView,
                                 const std::function<Engine::Template(const Item&)>& templateSelector,
                                 Engine::RectTransform& contentParent, int poolSize)
{
    const Engine::Template source = templateSelector(data);
    if (View* held = currentView) {
        if (held->OriginalTemplate() == source) {
            held->UpdateData(data);
            return;
        }
        ClearSoloView(currentView);
    }
    View* picked = PickView<View>(source, poolSize, {});
    if (!picked) {
        Engine::Log::Error("Pool returned null view for the template {}", source.Name());
        return;
    }
    picked->Object().SetParent(&contentParent.Object(), Engine::Keep::LocalPose);
    picked->Object().SetLocalScale(1);
    picked->UpdateData(data);
    picked->SetTemplate(source);
    currentView = picked;
}

template <class View, class Item>
void AWindow::UpdateBaseSoloView(const Item& data, Engine::Ref<View>& currentView, const Engine::Template& source,
                                 Engine::RectTransform& contentParent, int poolSize)
{
    const std::function<Engine::Template(const Item&)> selector = [&source](const Item&) { return source; };
    UpdateBaseSoloView(data, currentView, selector, contentParent, poolSize);
}

template <class View>
void AWindow::ClearListViews(std::vector<Engine::Ref<View>>& currentViews)
{
    for (auto view = currentViews.rbegin(); view != currentViews.rend(); ++view)
        if (View* held = *view; held && held->OriginalTemplate())
            ReleaseView(*held);
    currentViews.clear();
}

template <class View>
void AWindow::ClearSoloView(Engine::Ref<View>& currentView)
{
    View* held = currentView;
    if (!held || !held->OriginalTemplate())
        return;
    ReleaseView(*held);
    currentView = nullptr;
}

} // namespace Content::Scripts::UI::Helpers
