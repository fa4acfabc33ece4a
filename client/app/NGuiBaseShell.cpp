// The operations of NGuiBase that play through the shell's audio manager: the class is below it (client/gui),
// so they are defined here, where both are known.
#include "client/gui/NGuiBase.h"
#include "client/app/NAudioManager.h"
#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiTools.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Screen.h"

#include <algorithm>
#include <cmath>

void NGuiBase::PlayOpenSound() {
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (audio && m_OpenSound) {
        audio->Play(m_OpenSound, eng::Vector3(0.0f), Owner().Name(), NAudioManager::AudioKind::oneshot);
    }
}

void NGuiBase::PlayCloseSound() {
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (audio && m_CloseSound) {
        audio->Play(m_CloseSound, eng::Vector3(0.0f), Owner().Name(), NAudioManager::AudioKind::oneshot);
    }
}
