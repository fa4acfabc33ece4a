#pragma once

#include <memory>
#include <string>

namespace eng {
class AnimatorController;
}

// What the sample pack's bundles carry for its heroes' fights, built in the way every bundle template is:
// the hero models (an animator whose skill states start the skill's cinematic) and their lobby models, one
// skill cinematic per sample skill (its attack event at the moment of the blow), and the projectiles and
// explosions the sample delivery rows name. The paths are the pack's bundle keys; a manifest makes them
// available only while a bundle lists them.
struct NBattleSampleContent {
    static void Register();

    // The bundle key of a sample skill's cinematic.
    static std::string CinePath(int skill);
    // The controller of a sample hero model: the unit's states, with one skill state per sample skill that
    // starts the skill's cinematic and gives "skill_Idx" back when it ends.
    static std::shared_ptr<const eng::AnimatorController> ModelController();
};
