#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <string>
#include <string_view>

// A unit's cinematic player. What the battle needs of it so far: playing a cinematic resource on the unit.
class NCinemaHandle : public eng::Component {
    ENG_CLASS(NCinemaHandle, eng::Component)
public:
    // Plays the cinematic template at the path under the unit; none when the template is not there.
    eng::SceneObject* PlayCine(std::string_view syncResPath, const eng::Vector3& scale, float playbackRate,
                               bool useTimeScale, bool spawnRootOut);
    // The path last played; empty before the first.
    const std::string& PlayingPath() const { return m_PlayingPath; }

private:
    std::string m_PlayingPath;
};

ENG_OPERATIONS(NCinemaHandle)
