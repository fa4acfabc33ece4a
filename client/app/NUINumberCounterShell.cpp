// The operation of NUINumberCounter that plays through the shell's audio manager: the class is below it
// (client/gui), so it is defined here, where both are known.
#include "client/gui/NUINumberCounter.h"
#include "client/app/NAudioManager.h"
#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"

void NUINumberCounter::PlayStartSound(eng::Component& widget, const std::shared_ptr<eng::AudioClip>& clip,
                                      bool& playSound) {
    if (!playSound) {
        return;
    }
    playSound = false;
    if (clip && NAudioManager::sm_Instance) {
        NAudioManager::sm_Instance->Play(clip, &widget.Owner(), widget.Owner().Name(),
                                         NAudioManager::AudioKind::oneshot);
    }
}
