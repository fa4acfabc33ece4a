/*
 * Keeps scheduled notifications in memory, at most one per identifier, without acting on their due
 * times.
 */
#include "engine/platform/LocalNotifications.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

void LocalNotifications::Schedule(const LocalNotification& notification) {
    // Removal comes first, so a rescheduled identifier moves to the end of the list.
    Cancel(notification.id);
    Log::Info("Local notification {} in {} s: {}", notification.id, notification.dueSeconds,
              notification.title);
    m_Pending.push_back(notification);
}

void LocalNotifications::Cancel(int id) {
    std::erase_if(m_Pending, [id](const LocalNotification& pending) { return pending.id == id; });
}

}  // namespace eng
