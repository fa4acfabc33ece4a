#include "client/heroes/grade/NSceneHeroSpecialComposeGui.h"

#include "client/data/NCardSpecialRebirth.h"
#include "client/data/NDataManager.h"
#include "client/heroes/grade/NHeroSpecialComposeInvenGui.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiWidget.h"

void NSceneHeroSpecialComposeGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneHeroSpecialComposeGui>(this);
}

void NSceneHeroSpecialComposeGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneHeroSpecialComposeGui::UpdateComposeBtn() {
    eng::GuiButton* button = m_ComposeBtn.Get();
    if (!button) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NCardSpecialRebirth* recipe = data && m_SelectRecipeIndex != 0
                                            ? data->DATA_CARDPECIALREBIRTHDATA_MAP().Find(m_SelectRecipeIndex)
                                            : nullptr;
    button->SetIsEnabled(recipe && NHeroSpecialComposeInvenGui::MakeCheck(*recipe));
}
