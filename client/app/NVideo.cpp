/*
 * Points a player at a camera, starts it and mutes audio track 0 when music is muted.
 */
#include "client/app/NVideo.h"

#include "client/app/NConfigManager.h"
#include "engine/video/VideoPlayer.h"

void NVideo::PlayOnCamera(eng::VideoPlayer& player, eng::SceneObject* camera) {
    player.SetTargetCamera(camera);
    player.Play();
    if (NConfigManager::MuteMusic()) {
        player.SetDirectAudioMute(0, true);
    }
}
