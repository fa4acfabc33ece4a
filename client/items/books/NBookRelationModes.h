#pragma once

// The book and relations modes and the tester controls the first and third hero book screens share (both
// hold the same named fields, and these steps work on either), and the list place every book screen keeps.
#include "client/base/NUtil.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NUserInstance.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

namespace NBookRelationModes {

// The book screens keep their list's place across the detail scene: the vertical bar's value read on
// leaving (kept as it was without a view or bar) and put back after the list is rebuilt.
inline void SaveScroll(const eng::Ref<eng::GuiScrollView>& view, float& place) {
    if (const eng::GuiScrollView* shown = view.Get()) {
        if (const eng::GuiProgressBar* bar = shown->VerticalScrollBar()) {
            place = bar->Value();
        }
    }
}
inline void RestoreScroll(eng::GuiScrollView& view, float place) {
    if (eng::GuiProgressBar* bar = view.VerticalScrollBar()) {
        bar->SetValue(place);
    }
}

// Fades a panel in or out from where it stands now.
inline void Fade(eng::GuiTweenAlpha* fade, bool show) { NGuiBase::FadeFromPresent(fade, show); }

// Tester controls show in the editor and for staff accounts.
template <class Screen>
void SetEditorGui(Screen& screen) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const bool tester = eng::Platform::GetDevice().Platform() == eng::RuntimePlatform::WindowsEditor ||
                        (user && static_cast<int>(user->m_UserType) > 4);
    for (const auto& held : screen.m_EditorVisible) {
        if (eng::SceneObject* object = held.Get()) {
            object->SetActive(tester);
        }
    }
}

// Loads the chart of that tab into the relations view, once per tab shown.
template <class Screen>
void ShowRelationship(Screen& screen, int relationshipIdx) {
    if (relationshipIdx == screen.m_RelationshipIdx) {
        return;
    }
    screen.m_RelationshipIdx = relationshipIdx;
    if (eng::SceneObject* old = screen.m_RelationshipGuiObj.Get()) {
        eng::World::Destroy(old);
    }
    screen.m_RelationshipGuiObj.Reset();
    if (relationshipIdx < 0 || relationshipIdx >= static_cast<int>(screen.m_RelationshipPathList.size())) {
        return;
    }
    const std::shared_ptr<const NObjectTemplate> chart = AssetLoader::LoadAsset<NObjectTemplate>(
        screen.m_RelationshipPathList[static_cast<std::size_t>(relationshipIdx)], true,
        GameLoad::CachingType::Mortality_LoadStep);
    eng::GuiScrollView* view = screen.m_SV_Relationship.Get();
    if (!chart || !view) {
        return;
    }
    eng::SceneObject* made = NGuiBase::AddChild(&view->Owner(), *chart, false);
    if (!made) {
        return;
    }
    screen.m_RelationshipGuiObj = eng::Ref<eng::SceneObject>(made);
    if (eng::GuiDragScrollView* drag = made->GetComponent<eng::GuiDragScrollView>()) {
        drag->SetScrollView(view);
    }
    view->Owner().SetLocalPosition({0.0f, -225.0f, 0.0f});
}

// Relations: the cards fade out, the chart of the tab that is on fades in; books: the reverse.
template <class Screen>
void UpdateRelationship(Screen& screen, bool isRelationship) {
    using Mode = typename Screen::NBookMode;
    if (isRelationship) {
        Fade(screen.m_AlphaCardDlg.Get(), false);
        Fade(screen.m_AlphaRelationDlgObj.Get(), true);
        int chart = 0;
        for (std::size_t i = 0; i < screen.m_Toggles.size(); ++i) {
            if (const eng::GuiToggle* tab = screen.m_Toggles[i].Get(); tab && tab->Value()) {
                chart = static_cast<int>(i);
                break;
            }
        }
        screen.m_BookMode = Mode::Relations;
        ShowRelationship(screen, chart);
        if (eng::GuiLabel* label = screen.m_lbRelationship.Get()) {
            label->SetText(NUtil::Localize("Label_HeroBook"));
        }
        return;
    }
    screen.m_BookMode = Mode::Books;
    Fade(screen.m_AlphaCardDlg.Get(), true);
    Fade(screen.m_AlphaRelationDlgObj.Get(), false);
    if (eng::GuiLabel* label = screen.m_lbRelationship.Get()) {
        label->SetText(NUtil::Localize("Label_HeroRelations"));
    }
}

}  // namespace NBookRelationModes
