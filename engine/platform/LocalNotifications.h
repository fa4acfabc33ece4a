#pragma once

#include "engine/platform/Notifications.h"

#include <vector>

namespace eng {

// This machine shows no notifications: they are kept in a list that tests and the developer tools read.
class LocalNotifications : public Notifications {
public:
    bool IsAvailable() const override { return true; }
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override { m_Pending.clear(); }
    std::vector<LocalNotification> Pending() const override { return m_Pending; }

private:
    std::vector<LocalNotification> m_Pending;
};

}  // namespace eng
