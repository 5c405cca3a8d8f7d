#pragma once

#include "combat/units/EnemyDefense.h"
#include "foundation/Prelude.h"

namespace Vardello::UI::Notifications {

/// What one banner says.
struct NotificationData {
    explicit NotificationData(std::string titleLocKey, Template viewTemplate = {})
        : titleLocKey(std::move(titleLocKey)), viewTemplate(std::move(viewTemplate))
    {
    }
    virtual ~NotificationData() = default;

    /// Also its identity: a banner with the title of one that is showing or waiting is dropped.
    std::string titleLocKey;
    /// Carries a NotificationView; empty for the window's own.
    Template viewTemplate;
    /// Fill the title's "{0}", "{1}"...
    std::vector<std::string> arguments;
};

struct SimpleNotificationData final : NotificationData {
    using NotificationData::NotificationData;
};

struct LocationNotificationData final : NotificationData {
    LocationNotificationData(std::string titleLocKey, Template viewTemplate, const Units::EnemyDefense& defense)
        : NotificationData(std::move(titleLocKey), std::move(viewTemplate)), defense(defense)
    {
    }

    /// Typical of the location's enemies.
    Units::EnemyDefense defense;
};

} // namespace Vardello::UI::Notifications
