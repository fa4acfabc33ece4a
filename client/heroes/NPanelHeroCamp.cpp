/*
 * Shows one card per formation and lets the player change the formation of the selected troop or
 * open a formation's enhancement. The current formation is read from NCardTroopInven on every
 * redraw, so the dialog keeps no copy of it. A tap runs from OnClickCampType through a yes/no
 * question to SetCampType, which starts a session request; the focus moves only when UpdateForcus
 * runs again. RegisterTemplate builds the cards in the order of the enum's values, and the arena
 * filter and the tables of operation names depend on that order.
 */
#include "client/heroes/NPanelHeroCamp.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroCampTypeGui.h"
#include "client/heroes/NPanelHeroCampEnhance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

void NPanelHeroCamp::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelHeroCamp>(this);
}

void NPanelHeroCamp::Start() {
    NGuiBase::Start();
    UpdateForcus();
}

void NPanelHeroCamp::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another dialog may have put itself into sm_Instance in its Awake before this one is
    // destroyed, so only the dialog still registered there clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NFormationType NPanelHeroCamp::CurrentCampType() {
    const NFormationType formation = NCardTroopInven::GetCampFormation(
        NCardTroopInven::SelectedTroopType(), static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()), 0);
    // The fallback gives UpdateForcus a card to focus. It also means that a tap on 3-2 counts as a
    // tap on the current formation for a troop that has none.
    return formation == NFormationType::FormationType_None ? NFormationType::FormationType_32 : formation;
}

bool NPanelHeroCamp::IsCurrentCampType(NFormationType campType) {
    return CurrentCampType() == campType;
}

void NPanelHeroCamp::UpdateForcus() {
    // The arena's decks stand in the first two formations only.
    const NSession* session = NSession::sm_Session();
    const bool arena = session && session->CurrentStage() == NSceneStage::SceneStage_ArenaDeck;
    const NFormationType current = CurrentCampType();
    for (std::size_t i = 0; i < m_CampTypeGui.size(); ++i) {
        NHeroCampTypeGui* card = m_CampTypeGui[i].Get();
        if (!card) {
            continue;
        }
        // Indexes 0 and 1 are the 3-2 and 2-3 cards, so in the arena the 4-1 and 1-4 cards are
        // switched off.
        card->Owner().SetActive(!arena || i < 2);
        const bool focused = card->m_FormationType == current;
        card->SetSelect(focused);
        // The frame becomes a child of the focused card, and its position is zeroed after the move
        // so that it sits on that card's origin. If no card matches, it stays where it was.
        if (eng::SceneObject* box = m_SelectBox.Get(); box && focused) {
            box->SetParent(&card->Owner());
            box->SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
        card->UpdateCampData();
    }
}

void NPanelHeroCamp::OnClick_OpenHelp() {
    const NSession* session = NSession::sm_Session();
    NWebPage::OpenHelpPage(session && session->CurrentStage() == NSceneStage::SceneStage_Invade ? "help013"
                                                                                               : "help004");
}

void NPanelHeroCamp::OnClickCampType(NFormationType type) {
    if (IsCurrentCampType(type)) {
        if (m_ShotCutEnhance) {
            OpenHeroCampEnhance(static_cast<int>(type));
        } else {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Camp"), NUtil::Localize("AlreadySelectedCamp"),
                                          nullptr, "");
        }
        return;
    }
    // Indexed by the formation's value, with an empty entry for 0: a tap on 2-3, value 2, picks
    // SetCampType23. The message box gets the operation's name, so each entry has to match an
    // ENG_OP of this class.
    static constexpr const char* kAnswers[] = {"", "SetCampType32", "SetCampType23", "SetCampType41",
                                               "SetCampType14"};
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        NUtil::Localize("Message_Hero_FormationChange_Name"),
        eng::TextFormat::Format(NUtil::Localize("Message_Hero_FormationChange"),
                                NConstants::GetCampName(type)),
        NMessageBoxSlots::MakeRecord(this, kAnswers[static_cast<int>(type)]), std::nullopt);
}

// Runs as the answer to the question. It only starts the request and changes no field or card, so
// the old focus stays until the next redraw.
void NPanelHeroCamp::SetCampType(NFormationType type) {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_TroopsFormationChange(type, session->GetStageTroopType()));
    }
}

void NPanelHeroCamp::OpenHeroCampEnhance(int type) {
    const auto formation = static_cast<NFormationType>(type);
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without user data the level is 0, and SelectCampType later raises it to 1.
    const int level = user ? user->GetCampTypeLevel(formation) : 0;
    if (level >= NConstantsCS::Troops::maxLevel) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_HeroRf_MaxRfErr_Name"),
                                      NUtil::Localize("Message_HeroRf_MaxRfErr"), nullptr, "");
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* dialog = manager ? manager->PushDialog(m_HeroCampEnhanceGuiPrefab) : nullptr;
    if (auto* enhance = dialog ? dialog->GetComponent<NPanelHeroCampEnhance>() : nullptr) {
        // Handed over after the push because a new dialog has no formation set; SelectCampType
        // redraws it at once.
        enhance->SelectCampType(formation, level);
    }
}

void NPanelHeroCamp::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NPanelHeroCamp_Path, "UI", [](eng::SceneObject& root) {
        root.SetName("NPanelHeroCamp");
        auto* panel = root.AddComponent<NPanelHeroCamp>();
        NMessageBoxSlots::BuildFrame(root, *panel, 960, 500);
        // Looked up when this builder runs, under the same path that NPanelHeroCampEnhance
        // registers its template with.
        panel->m_HeroCampEnhanceGuiPrefab = NObjectTemplate::Find(kEnhancePath);
        static constexpr const char* kClicks[] = {"OnClick_CampType32", "OnClick_CampType23", "OnClick_CampType41",
                                                  "OnClick_CampType14"};
        for (int i = 0; i < 4; ++i) {
            // Value 0 is no formation, so i from 0 to 3 gives the values 1 to 4. The step of 230
            // centres the cards on the dialog: x is -345, -115, 115 and 345.
            const auto formation = static_cast<NFormationType>(i + 1);
            eng::SceneObject* object =
                NMessageBoxSlots::AddChild(root, eng::EnumToString(formation), -345.0f + 230.0f * i, 20.0f);
            auto* card = object->AddComponent<NHeroCampTypeGui>();
            card->m_FormationType = formation;
            const auto label = [object](const char* name, float y) {
                return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, name, 0, y, 200));
            };
            NMessageBoxSlots::AddLabelAt(*object, "txName", 0, 170, 200)->SetText(NConstants::GetCampName(formation));
            card->m_txLevel = label("txLevel", 140);
            card->m_txLife = label("txLife", 110);
            card->m_txDef = label("txDef", 80);
            card->m_txApReg = label("txApReg", 50);
            card->m_txAdAtk = label("txAdAtk", 20);
            card->m_txApAtk = label("txApAtk", -10);
            eng::SceneObject* base = NMessageBoxSlots::AddChild(*object, "baseFormation", 0, -50);
            base->AddComponent<eng::GuiSprite>()->SetSpriteName("formation_" + std::to_string(i + 1));
            card->m_baseFormation = eng::Ref<eng::SceneObject>(base);
            card->m_btnSelect = eng::Ref<eng::GuiButton>(
                NMessageBoxSlots::AddButton(*object, "Btn_Select", 0, -110, panel, kClicks[i], "Label"));
            NMessageBoxSlots::ShowButtonTerm(*card->m_btnSelect, "Label_Select");
            // OpenHeroCampEnhance needs the formation as an argument and is not among the class's
            // ENG_OPERATIONS, so this button is made without an operation name. The list is
            // cleared before the closure goes in, which leaves the closure as the only click
            // handler.
            eng::GuiButton* enhance = NMessageBoxSlots::AddButton(*object, "Btn_Enhance", 0, -180, nullptr, "", "Label");
            enhance->onClick.clear();
            // The closure keeps its own copy of the number and a reference to the panel, since the
            // loop's locals are gone by the time of a click. The click does nothing if Get returns
            // null.
            enhance->onClick.emplace_back([panel = eng::Ref<NPanelHeroCamp>(panel), type = i + 1] {
                if (NPanelHeroCamp* shown = panel.Get()) {
                    shown->OpenHeroCampEnhance(type);
                }
            });
            NMessageBoxSlots::ShowButtonTerm(*enhance, "Label_Enhance");
            card->m_btnEnhance = eng::Ref<eng::GuiButton>(enhance);
            eng::SceneObject* mark = NMessageBoxSlots::AddChild(*object, "objSelect", 0, 200);
            mark->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_check");
            mark->SetActive(false);
            card->m_objSelect = eng::Ref<eng::SceneObject>(mark);
            // Appending in loop order is what makes the index formation - 1; the arena check in
            // UpdateForcus relies on it.
            panel->m_CampTypeGui.emplace_back(card);
        }
        // Starts under the root; the first UpdateForcus, called from Start, moves it onto a card.
        eng::SceneObject* box = NMessageBoxSlots::AddChild(root, "SelectBox", 0, 0);
        box->AddComponent<eng::GuiSprite>()->SetSpriteName("frame_select");
        panel->m_SelectBox = eng::Ref<eng::SceneObject>(box);
        NMessageBoxSlots::ShowButtonTerm(
            *NMessageBoxSlots::AddButton(root, "Btn_Help", -380, 210, panel, "OnClick_OpenHelp", "Label"), "Label_Help");
        NMessageBoxSlots::ShowButtonTerm(
            *NMessageBoxSlots::AddButton(root, "Btn_Close", 380, 210, panel, "OnClick_Close", "Label"), "Label_Close");
    });
}

