#pragma once

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/PlatformConfig.h"

#include <vector>

namespace eng {

// Permissions of this machine, which has none of its own: each answer is the configured
// "permission.NAME" ("granted", "rationale", "can_request", "denied", "denied_forever", "not_supported");
// a permission with none is granted, as a device that never asks the player would answer.
class LocalPermissions : public Permissions {
public:
    explicit LocalPermissions(const PlatformConfig* config) : m_Config(config) {}

    PermissionStatus Status(std::string_view permission) const override;
    bool IsGranted(std::string_view permission) const override;
    bool ShouldShowRationale(std::string_view permission) const override;
    void Request(const std::vector<std::string>& permissions, Callback callback) override;
    void OpenApplicationSettings() override { ++m_SettingsOpened; }

    int SettingsOpenedCount() const { return m_SettingsOpened; }

private:
    std::string Configured(std::string_view permission) const;

    const PlatformConfig* m_Config;
    int m_SettingsOpened = 0;
    // Answers wait for the next frame, as a device's would.
    MainThreadQueue m_Queue;
};

}  // namespace eng
