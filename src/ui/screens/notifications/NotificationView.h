#pragma once

#include "foundation/ui/BaseView.h"
#include "ui/hud/overlays/EnemyDefenseViews.h"
#include "ui/screens/notifications/NotificationData.h"

namespace Engine {
class SequencePlayer;
class Text;
} // namespace Engine

namespace Vardello::UI::Notifications {

/// A banner. It stays for as long as its animation plays.
class NotificationView : public BaseView {
public:
    Ref<Text> titleLabel;
    Ref<SequencePlayer> anim;
    Event<> OnAnimationComplete;

    virtual void Show(const NotificationData& data);
    /// Undoes Show, before the view goes back to its pool.
    virtual void Cleanup();
    void NotifyAnimationComplete() { OnAnimationComplete.Raise(); }
};

class SimpleNotificationView final : public NotificationView {};

/// The name of a location, over the techniques that its enemies resist or fear.
class LocationNotificationView final : public NotificationView {
public:
    Ref<EnemyDefenseStrip> defenseContainer;
    /// Shown only with an icon; both are optional.
    Ref<SceneObject> weaknessBg;
    Ref<SceneObject> weaknessLabel;

    void Show(const NotificationData& data) override;
    void Cleanup() override;

private:
    void RefreshWeaknessFrame();
};

} // namespace Vardello::UI::Notifications
