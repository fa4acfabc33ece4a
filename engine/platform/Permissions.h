#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The device's answer about one permission.
enum class PermissionStatus : int { NotSupported = -1, Granted = 0, ProvideRationale = 1, CanRequest = 2 };

struct PermissionAnswer {
    std::string permission;
    bool granted = false;
    bool neverAskAgain = false;
};

// Runtime permissions. Answers to a request arrive later, on the main thread, before a frame's updates.
class Permissions {
public:
    using Callback = std::function<void(const std::vector<PermissionAnswer>&)>;

    virtual ~Permissions() = default;
    virtual PermissionStatus Status(std::string_view permission) const = 0;
    virtual bool IsGranted(std::string_view permission) const = 0;
    virtual bool ShouldShowRationale(std::string_view permission) const = 0;
    virtual void Request(const std::vector<std::string>& permissions, Callback callback) = 0;
    virtual void OpenApplicationSettings() = 0;
};

}  // namespace eng
