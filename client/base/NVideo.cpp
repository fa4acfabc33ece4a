/*
 * Aims the player at the camera, starts it, then mutes audio track 0 if music is muted.
 */
#include "client/base/NVideo.h"

#include "client/base/NConfigManager.h"
#include "engine/video/VideoPlayer.h"

void NVideo::PlayOnCamera(eng::VideoPlayer& player, eng::SceneObject* camera) {
    player.SetTargetCamera(camera);
    player.Play();
    if (NConfigManager::MuteMusic()) {
        player.SetDirectAudioMute(0, true);
    }
}
