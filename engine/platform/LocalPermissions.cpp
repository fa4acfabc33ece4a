/*
 * Derives every permission answer from one configured text, read afresh on each call, so a changed
 * configuration shows at once. Requests alter nothing: they report the same configured state
 * through the queue.
 */
#include "engine/platform/LocalPermissions.h"

namespace eng {

std::string LocalPermissions::Configured(std::string_view permission) const {
    return m_Config->Get("permission." + std::string(permission));
}

// Both denied values report CanRequest; only the neverAskAgain flag of a request's answer tells
// "denied_forever" apart. An unrecognised text counts as not supported, and IsGranted is false for
// it.
PermissionStatus LocalPermissions::Status(std::string_view permission) const {
    std::string value = Configured(permission);
    if (value == "granted" || value.empty()) {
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
    const std::string value = Configured(permission);
    return value == "granted" || value.empty();
}

bool LocalPermissions::ShouldShowRationale(std::string_view permission) const {
    return Configured(permission) == "rationale";
}

// The answers are fixed here, so a configuration change before the next frame does not alter them.
// The queue is a member: destroying this object drops answers still waiting.
void LocalPermissions::Request(const std::vector<std::string>& permissions, Callback callback) {
    std::vector<PermissionAnswer> answers;
    for (const std::string& permission : permissions) {
        PermissionAnswer answer;
        answer.permission = permission;
        answer.granted = IsGranted(permission);
        answer.neverAskAgain = Configured(permission) == "denied_forever";
        answers.push_back(std::move(answer));
    }
    m_Queue.Post([answers = std::move(answers), callback = std::move(callback)] {
        if (callback) {
            callback(answers);
        }
    });
}

}  // namespace eng
