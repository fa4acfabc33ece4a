/*
 * Both methods put a question to the platform's permission service and log the answer as a client
 * enum, one reduced to granted or denied, the other with the full status.
 */
#include "client/net/NPermissionInterface.h"

#include "engine/core/Log.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Platform.h"

NPermissionInterface::PermissionStatus NPermissionInterface::checkSelfPermission(
    std::string_view permission) {
    PermissionStatus status = eng::Platform::GetPermissions().IsGranted(permission)
                                  ? PermissionStatus::PERMISSION_GRANTED
                                  : PermissionStatus::PERMISSION_DENIED;
    eng::Log::Info("checkSelfPermission {} = {}", permission, eng::EnumName(status));
    return status;
}

NStatusResponse NPermissionInterface::GetAndroidPermissionStatus(std::string_view permission) {
    // The cast keeps the number as it is, so the values of NStatusResponse have to match those of
    // the platform's status.
    auto status = static_cast<NStatusResponse>(eng::Platform::GetPermissions().Status(permission));
    eng::Log::Info("GetAndroidPermissionStatus {} = {}", permission, eng::EnumName(status));
    return status;
}
