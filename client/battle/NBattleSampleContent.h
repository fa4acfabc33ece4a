#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace eng {
class AnimatorController;
}

// What the sample pack's bundles carry for its heroes' fights, built in the way every bundle template is:
// the hero models (an animator whose skill states start the skill's cinematic), one skill cinematic per
// sample skill (its attack event at the moment of the blow), and the projectiles and explosions the sample
// delivery rows name. The paths are the pack's bundle keys; a manifest makes them available only while a
// bundle lists them.
struct NBattleSampleContent {
    // One sample skill: its row, the first animation id of the row (the model state that plays it), the
    // cinematic's length and the moment its attack event fires.
    struct Skill {
        int skill = 0;
        int mecanim = 0;
        float seconds = 0.0f;
        float hitAt = 0.0f;
    };

    static void Register();

    // The sample skills the hero models play, in skill order.
    static std::span<const Skill> Skills();
    // The bundle key of a sample skill's cinematic.
    static std::string CinePath(int skill);
    // The bundle keys of the sample hero models (the string table's model paths).
    static std::span<const std::string_view> ModelPaths();
    // The controller of a sample hero model: the unit's states, with one skill state per sample skill that
    // starts the skill's cinematic and gives "skill_Idx" back when it ends.
    static std::shared_ptr<const eng::AnimatorController> ModelController();
};
