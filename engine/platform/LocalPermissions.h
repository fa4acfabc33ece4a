#pragma once

#include "engine/platform/Permissions.h"
#include "engine/platform/PlatformConfig.h"

#include <vector>

namespace eng {

// Permissions of this machine, which has none of its own: each answer is the configured
// "permission.NAME" ("granted", "rationale", "can_request", "denied", "denied_forever"), else "not
// supported".
class LocalPermissions : public Permissions {
public:
    explicit LocalPermissions(const PlatformConfig* config);
    ~LocalPermissions() override;
    LocalPermissions(const LocalPermissions&) = delete;
    LocalPermissions& operator=(const LocalPermissions&) = delete;

    PermissionStatus Status(std::string_view permission) const override;
    bool IsGranted(std::string_view permission) const override;
    bool ShouldShowRationale(std::string_view permission) const override;
    void Request(const std::vector<std::string>& permissions, Callback callback) override;
    void OpenApplicationSettings() override { ++m_SettingsOpened; }

    int SettingsOpenedCount() const { return m_SettingsOpened; }

private:
    struct Pending {
        std::vector<PermissionAnswer> answers;
        Callback callback;
    };
    void Deliver();
    std::string Configured(std::string_view permission) const;

    const PlatformConfig* m_Config;
    std::vector<Pending> m_Pending;
    int m_Hook = 0;
    int m_SettingsOpened = 0;
};

}  // namespace eng
