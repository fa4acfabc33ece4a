/*
 * Shows one hero in a dialog over the current screen: a unit filmed by its own camera, with an
 * info pane and a menu pane beside it. Open refuses a second dialog, pushes the template set up by
 * RegisterTemplate and hands over the hero through SetCardInst, which only stores it and raises a
 * flag. The next Update lowers the flag and runs UpdateGui, which rebuilds the unit in StandUnit
 * and then fills the panes in InitPanes. AddParts, StandUnit and InitPanes are static and touch no
 * member of the dialog, so other hero dialogs can use them too.
 */
#include "client/heroes/detail/NPanelHeroDetailDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NAbilityRows.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/detail/NHeroDetailItemFrameGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiViewport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"

#include <utility>

void NPanelHeroDetailDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelHeroDetailDlg>(this);
}

void NPanelHeroDetailDlg::Start() {
    NGuiBase::Start();
    // The GUI camera is looked up when the dialog starts, not while the template is built, so the
    // viewport draws through the camera in use at that moment.
    if (eng::GuiViewport* viewport = m_ViewPortCam.Get()) {
        viewport->SetSourceCamera(NUtil::GetUICamera());
    }
}

void NPanelHeroDetailDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // The shared reference is cleared only if it still points here, so the end of an old dialog
    // can't wipe the entry of a newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelHeroDetailDlg::SetCardInst(std::shared_ptr<NCardInstance> cardInst) {
    m_CardInst = std::move(cardInst);
    m_NeedUpdate = true;
}

void NPanelHeroDetailDlg::Update() {
    if (m_NeedUpdate) {
        // The flag drops before the redraw: a SetCardInst made while UpdateGui runs raises it
        // again and gets its own redraw on the next frame instead of being lost.
        m_NeedUpdate = false;
        UpdateGui();
    }
}

void NPanelHeroDetailDlg::UpdateGui() {
    // Without a hero nothing is drawn or counted, and the flag is already spent, so the next
    // redraw waits for another SetCardInst.
    if (!m_CardInst) {
        return;
    }
    ++m_Redraws;
    if (NPlayer* player = m_Player.Get()) {
        StandUnit(*player, m_CardInst);
    }
    BuildDetailGui();
}

void NPanelHeroDetailDlg::StandUnit(NPlayer& player, const std::shared_ptr<NCardInstance>& hero) {
    player.BuildPlayer(hero, false, nullptr, false);
    if (NAbilityBase* ability = player.m_Ability.Get()) {
        // The maxima are read after BuildPlayer, so the gauges fill to the totals of this hero and
        // not to those of one shown before.
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    if (const NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        player.SetRimColor(manager->m_PlayerRimColor, false);
    }
    if (NAiBase* ai = player.m_Ai.Get()) {
        ai->AniState_Stand(1);
        ai->PlayAniState("idlestand", 0, 0.0f);
    }
    player.SetFadeModel(false, kFadeSeconds, false);
}

void NPanelHeroDetailDlg::BuildDetailGui() {
    if (!m_CardInst) {
        return;
    }
    InitPanes(m_CardInst, m_Player.Get(), m_CurHeroDetailInfoGui.Get(), m_CurHeroDetailMenuGui.Get());
}

void NPanelHeroDetailDlg::InitPanes(const std::shared_ptr<NCardInstance>& hero, NPlayer* player,
                                    NHeroDetailInfoGui* info, NHeroDetailMenuGui* menu) {
    if (info) {
        info->Init(hero, player);
        // The buttons are hidden after Init, so this line has the last word on them at each
        // redraw.
        if (eng::SceneObject* buttons = info->m_BtnFrameObj.Get()) {
            buttons->SetActive(false);
        }
    }
    if (menu) {
        menu->Init(hero, player);
    }
}

void NPanelHeroDetailDlg::OnClick_Close() {
    if (NPlayer* player = m_Player.Get()) {
        player->SetFadeModel(true, kFadeSeconds, false);
    }
    NGuiBase::OnClick_Close();
}

// ---- template ----

namespace {

eng::SceneObject* DialogChild(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

// Positions are relative to the parent and add up: Card at (0, 160) in Body at (0, 0) in a pane at
// (380, 0) lands at (380, 160) from the root. BtnFrame hangs beside Body, not inside it, so
// InitPanes can hide the buttons and leave the rest of the pane visible.
NHeroDetailInfoGui* AddInfoPane(eng::SceneObject& root) {
    eng::SceneObject* object = DialogChild(root, "HeroDetailInfo", 380.0f, 0.0f);
    auto* info = object->AddComponent<NHeroDetailInfoGui>();
    eng::SceneObject* body = DialogChild(*object, "Body", 0.0f, 0.0f);
    info->m_DetailInfoObj = eng::Ref<eng::SceneObject>(body);
    eng::SceneObject* card = DialogChild(*body, "Card", 0.0f, 160.0f);
    auto* widget = card->AddComponent<NUpdateCardInstInfo>();
    widget->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*card, "TxName", -80.0f));
    info->m_CardInfo = eng::Ref<NUpdateCardInstInfo>(widget);
    eng::SceneObject* stats = DialogChild(*body, "AbilityInfo", 0.0f, -40.0f);
    auto* ability = stats->AddComponent<NUpdateAbilityInfo>();
    static constexpr NAbilityRows::Row kPaneRows[] = {NAbilityRows::Row::Life, NAbilityRows::Row::Attack,
                                                      NAbilityRows::Row::Defence};
    NAbilityRows::AddLabels(*stats, ability->m_RowLabels, kPaneRows);
    info->m_AbilityInfo = eng::Ref<NUpdateAbilityInfo>(ability);
    info->m_labelLock = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*body, "LabelLock", -120.0f));
    info->m_BtnFrameObj = eng::Ref<eng::SceneObject>(DialogChild(*object, "BtnFrame", 0.0f, -220.0f));
    return info;
}

NHeroDetailMenuGui* AddMenuPane(eng::SceneObject& root) {
    return NHeroDetailMenuGui::Build(*DialogChild(root, "HeroDetailMenu", -380.0f, -200.0f));
}

}  // namespace

NPanelHeroDetailDlg::Parts NPanelHeroDetailDlg::AddParts(eng::SceneObject& root) {
    Parts parts;
    // The unit stands apart from the scene, seen only by its own camera through the viewport.
    eng::SceneObject* stage = eng::SceneObject::Create("UnitStage", &root);
    // Unit and camera are both children of the stage, so they share its offset of 10000 downwards
    // and keep their distance: the camera stays 1.2 above the unit's origin and 4 away along z.
    // Moving only one of them would take the unit out of view.
    stage->SetLocalPosition({0.0f, -10000.0f, 0.0f});
    eng::SceneObject* unit = DialogChild(*stage, "DetailPlayer", 0.0f, 0.0f);
    unit->AddComponent<NAbilityBase>();
    unit->AddComponent<eng::BoxCollider>();
    parts.player = unit->AddComponent<NPlayer>();
    eng::SceneObject* eye = eng::SceneObject::Create("UnitCamera", stage);
    eye->SetLocalPosition({0.0f, 1.2f, -4.0f});
    auto* camera = eye->AddComponent<eng::Camera>();
    parts.viewport = DialogChild(root, "ViewPort", -380.0f, 120.0f)->AddComponent<eng::GuiViewport>();
    parts.viewport->SetDimensions(360, 320);
    parts.viewport->SetTargetCamera(camera);
    parts.info = AddInfoPane(root);
    parts.menu = AddMenuPane(root);
    parts.items =
        DialogChild(root, "HeroDetailItemFrame", 380.0f, 0.0f)->AddComponent<NHeroDetailItemFrameGui>();
    // The equipment pane has the same position as the info pane, (380, 0), so it starts inactive
    // to keep the two from overlapping.
    parts.items->Owner().SetActive(false);
    return parts;
}

NPanelHeroDetailDlg* NPanelHeroDetailDlg::Open(std::shared_ptr<NCardInstance> hero) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // All refusals come before the push, so a refused call leaves the screen as it was.
    if (sm_Instance || !hero || !manager) {
        return nullptr;
    }
    eng::SceneObject* shown =
        manager->PushDialog(NConstants::NPanelHeroDetailDlg_Path, GameLoad::CachingType::Mortality_LoadStep);
    NPanelHeroDetailDlg* dialog = shown ? shown->GetComponent<NPanelHeroDetailDlg>() : nullptr;
    if (dialog) {
        // The hero is only stored here; the unit and panes are built in the dialog's next Update.
        // The caller gets a plain pointer that doesn't keep the dialog alive.
        dialog->SetCardInst(std::move(hero));
    }
    return dialog;
}

void NPanelHeroDetailDlg::RegisterTemplate() {
    // Registered under the same path constant that Open pushes; the two must stay equal or Open
    // finds no template.
    NObjectTemplate::Register(NConstants::NPanelHeroDetailDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelHeroDetailDlg>();
        // A panel of its own over the screen that opened it, holding every touch: none reaches that
        // screen's buttons (the summon result's Again lies under the ultimate skill). No close fade: the
        // dialog closes at once.
        root.AddComponent<eng::GuiPanel>()->SetDepth(1000);
        NMessageBoxSlots::HoldTouches(root);
        const Parts parts = AddParts(root);
        dialog->m_Player = eng::Ref<NPlayer>(parts.player);
        dialog->m_ViewPortCam = eng::Ref<eng::GuiViewport>(parts.viewport);
        dialog->m_CurHeroDetailInfoGui = eng::Ref<NHeroDetailInfoGui>(parts.info);
        dialog->m_CurHeroDetailMenuGui = eng::Ref<NHeroDetailMenuGui>(parts.menu);
        dialog->m_CurHeroDetailItemFrameGui = eng::Ref<NHeroDetailItemFrameGui>(parts.items);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 560.0f, 320.0f, dialog, "OnClick_Close",
                                    "Label_Common_Close");
    });
}
