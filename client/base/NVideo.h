#pragma once

namespace eng {
class SceneObject;
class VideoPlayer;
}  // namespace eng

// The client's videos (logo movies, heroes' showcases) play on a camera of their scene, silent when the
// player has muted the music.
struct NVideo {
    static void PlayOnCamera(eng::VideoPlayer& player, eng::SceneObject* camera);
};
