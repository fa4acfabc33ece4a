// The settings operations that reach the shell's audio manager and the device bridge: the configuration
// itself is below both (client/base), so they are defined here.
#include "client/app/NAudioManager.h"
#include "client/base/NConfigManager.h"
#include "client/net/platform/NPermissionInterface.h"
#include "engine/text/EnumTable.h"

namespace {

void UpdateVolume(NAudioManager::AudioKind kind) {
    if (NAudioManager::sm_Instance) {
        NAudioManager::sm_Instance->UpdateAudioVolume(kind);
    }
}

}  // namespace

std::string NConfigManager::PermissionStatusName(std::string_view permission) {
    return eng::EnumToString(NPermissionInterface::GetAndroidPermissionStatus(permission));
}

void NConfigManager::UpdateVolumeEffect() {
    UpdateVolume(NAudioManager::AudioKind::oneshot);
}

void NConfigManager::UpdateVolumeMusic() {
    UpdateVolume(NAudioManager::AudioKind::loop);
}

void NConfigManager::UpdateVolumeVoice() {
    UpdateVolume(NAudioManager::AudioKind::voice);
}
