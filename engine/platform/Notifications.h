#pragma once

#include <string>
#include <vector>

namespace eng {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string message;
    double dueSeconds = 0.0;  // seconds from the moment it was scheduled
};

// The device's local notifications, each known by its identifier: scheduling an identifier again
// replaces the pending one.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual bool IsAvailable() const = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<LocalNotification> Pending() const = 0;
};

}  // namespace eng
