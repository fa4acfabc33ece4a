#include "engine/platform/LocalPermissions.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace eng {

LocalPermissions::LocalPermissions(const PlatformConfig* config) : m_Config(config) {
    m_Hook = Application::AddFrameHook(FramePhase::EarlyUpdate, [this] { Deliver(); });
}

LocalPermissions::~LocalPermissions() {
    Application::RemoveFrameHook(m_Hook);
}

std::string LocalPermissions::Configured(std::string_view permission) const {
    return m_Config->Get("permission." + std::string(permission));
}

PermissionStatus LocalPermissions::Status(std::string_view permission) const {
    std::string value = Configured(permission);
    if (value == "granted") {
        return PermissionStatus::Granted;
    }
    if (value == "rationale") {
        return PermissionStatus::ProvideRationale;
    }
    if (value == "can_request" || value == "denied" || value == "denied_forever") {
        return PermissionStatus::CanRequest;
    }
    return PermissionStatus::NotSupported;
}

bool LocalPermissions::IsGranted(std::string_view permission) const {
    return Configured(permission) == "granted";
}

bool LocalPermissions::ShouldShowRationale(std::string_view permission) const {
    return Configured(permission) == "rationale";
}

void LocalPermissions::Request(const std::vector<std::string>& permissions, Callback callback) {
    Pending pending;
    for (const std::string& permission : permissions) {
        PermissionAnswer answer;
        answer.permission = permission;
        answer.granted = IsGranted(permission);
        answer.neverAskAgain = Configured(permission) == "denied_forever";
        pending.answers.push_back(std::move(answer));
    }
    pending.callback = std::move(callback);
    m_Pending.push_back(std::move(pending));
}

void LocalPermissions::Deliver() {
    // Answers given by a callback wait for the next frame, as a device's would.
    std::vector<Pending> ready = std::move(m_Pending);
    m_Pending.clear();
    for (Pending& pending : ready) {
        if (pending.callback) {
            pending.callback(pending.answers);
        }
    }
}

}  // namespace eng
