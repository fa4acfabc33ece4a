/*
 * Lets the player view and change the formation of the gate saved in the configuration. A tap goes
 * through OnClick_CampType, which compares it with the castle's current formation: another one
 * leads to a yes/no box whose yes calls a SetCampType operation by name, and the current one leads
 * to OpenGuildCampEnhance or a message. UpdateForcus paints the marks from the castle, and no tap
 * changes that data here; it only starts a session task. The template builds the widgets in the
 * order of the formation numbers, on which the marking relies.
 */
#include "client/guild/war/NPanelGuildCamp.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/guild/war/NGuildCampTypeGui.h"
#include "client/guild/war/NGuildWarScreens.h"
#include "client/guild/war/NPanelGuildCampEnhance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

namespace {

// Read anew at each use, so the panel follows a change of the saved gate without keeping a copy.
NGuildGate SavedCampGate() {
    return static_cast<NGuildGate>(NConfigManager::LastGuildGate());
}

}  // namespace

void NPanelGuildCamp::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildCamp>(this);
}

void NPanelGuildCamp::Start() {
    NGuiBase::Start();
    UpdateForcus();
}

void NPanelGuildCamp::OnDestroy() {
    NGuiBase::OnDestroy();
    // Only the panel that is still published clears the reference; a newer one keeps its own.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildCamp::UpdateForcus() {
    const NGuildCastleInstance* castle = NGuildWarScreens::OwnCastle();
    // The -1 stands for no castle and gives -2 in the comparison below, which matches no widget.
    const int current = castle ? static_cast<int>(castle->GetDeckCampType(SavedCampGate())) : -1;
    for (std::size_t i = 0; i < m_CampTypeGui.size(); ++i) {
        NGuildCampTypeGui* widget = m_CampTypeGui[i].Get();
        if (!widget) {
            continue;
        }
        // Formation 2 selects the widget at index 1, so m_CampTypeGui must keep the order of the
        // formation numbers.
        const bool selected = static_cast<int>(i) == current - 1;
        if (eng::SceneObject* box = m_SelectBox.Get(); box && selected) {
            // One box serves all the widgets: it is moved under the selected one and set to its
            // origin. When none is selected it stays where it was.
            box->SetParent(&widget->Owner());
            box->SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
        widget->SetSelect(selected);
    }
    // The figures are refreshed for every widget, selected or not, once the marks are set.
    for (const eng::Ref<NGuildCampTypeGui>& widget : m_CampTypeGui) {
        if (NGuildCampTypeGui* w = widget.Get()) {
            w->UpdateCampData();
        }
    }
}

bool NPanelGuildCamp::IsCurrentCampType(NFormationType t) const {
    const NGuildCastleInstance* castle = NGuildWarScreens::OwnCastle();
    if (!castle) {
        return false;
    }
    NFormationType current = castle->GetDeckCampType(SavedCampGate());
    // Because of this default, a tap on 32 at a gate without a formation counts as a tap on the
    // current one and sends no change.
    if (current == NFormationType::FormationType_None) {
        current = NFormationType::FormationType_32;
    }
    return t == current;
}

void NPanelGuildCamp::OnClick_CampType(NFormationType t) {
    if (IsCurrentCampType(t)) {
        // The flag decides what a tap on the current formation does: open the enhancement, or just
        // say that it is already selected.
        if (m_ShotCutEnhance) {
            OpenGuildCampEnhance(t);
        } else {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Camp"), NUtil::Localize("AlreadySelectedCamp"),
                                          nullptr, "");
        }
        return;
    }
    // Builds the name of the operation for yes: "FormationType_41" loses its 14-character prefix
    // and gives "SetCampType41". A formation added later needs an operation of that name in the
    // header's list, or the yes button has nothing to call.
    const std::string yes =
        "SetCampType" + eng::EnumToString(t).substr(std::string_view("FormationType_").size());
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        NUtil::Localize("Message_Guild_FormationChange_Name"),
        eng::TextFormat::Format(NUtil::Localize("Message_Guild_FormationChange"), NConstants::GetCampName(t)),
        NMessageBoxSlots::MakeRecord(this, yes), std::nullopt);
}

// The gate is the one saved when the player says yes. The marks are not moved here; they change
// when UpdateForcus next reads the castle.
void NPanelGuildCamp::SetCampType(NFormationType t) {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildTroopsFormationChange(SavedCampGate(), t));
    }
}

void NPanelGuildCamp::OpenGuildCampEnhance(NFormationType t) {
    const NGuildCastleInstance* castle = NGuildWarScreens::OwnCastle();
    if (!castle) {
        return;
    }
    const int level = castle->GetDeckCampLevel(t);
    // Stopping at the top level also keeps the enhancement panel from showing a level beyond it,
    // since it displays the given level and the next.
    if (level >= NConstantsCS::Troops::maxLevel) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_GuildRf_MaxRfErr_Name"),
                                      NUtil::Localize("Message_GuildRf_MaxRfErr"), nullptr, "");
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager || m_GuildCampEnhanceGuiTemplate.empty()) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(m_GuildCampEnhanceGuiTemplate, GameLoad::CachingType::Mortality_LoadStep);
    if (auto* panel = object ? object->GetComponent<NPanelGuildCampEnhance>() : nullptr) {
        // A formation at level 0 opens as level 1, so the panel compares levels 1 and 2 and prices
        // level 1.
        panel->SelectCampType(t, level == 0 ? 1 : level);
    }
}

void NPanelGuildCamp::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelGuildCamp>();
        NMessageBoxSlots::BuildFrame(root, *panel, 900, 480);
        panel->m_ShotCutEnhance = true;
        panel->m_GuildCampEnhanceGuiTemplate = NPanelGuildCampEnhance::kPath;
        static constexpr const char* kClicks[] = {"OnClick_CampType32", "OnClick_CampType23",
                                                  "OnClick_CampType41", "OnClick_CampType14"};
        for (int i = 0; i < 4; ++i) {
            // Index 0 to 3 becomes formation 1 to 4; kClicks has to list its handlers in the same
            // order.
            const auto formation = static_cast<NFormationType>(i + 1);
            eng::SceneObject* object =
                NMessageBoxSlots::AddChild(root, eng::EnumToString(formation), -330.0f + 220.0f * i, 40.0f);
            auto* widget = object->AddComponent<NGuildCampTypeGui>();
            widget->m_FormationType = formation;
            const auto label = [object](const char* name, float y) {
                return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, name, 0, y, 180));
            };
            widget->m_txLevel = label("txLevel", 120);
            widget->m_txLife = label("txLife", 90);
            widget->m_txDef = label("txDef", 60);
            widget->m_txApReg = label("txApReg", 30);
            widget->m_txAdAtk = label("txAdAtk", 0);
            widget->m_txApAtk = label("txApAtk", -30);
            // Both buttons call the same handler; whether a press selects or enhances depends on
            // the current formation, not on the button pressed.
            widget->m_btnSelect = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
                *object, "Btn_Select", 0, -80, panel, kClicks[i], "Label_Select"));
            widget->m_btnEnhance = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
                *object, "Btn_Enhance", 0, -120, panel, kClicks[i], "Label_Enhance"));
            eng::SceneObject* mark = NMessageBoxSlots::AddChild(*object, "objSelect", 0, 150);
            mark->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_check");
            mark->SetActive(false);
            widget->m_objSelect = eng::Ref<eng::SceneObject>(mark);
            panel->m_CampTypeGui.emplace_back(widget);
        }
        // Starts under the panel's root; UpdateForcus moves it under a widget.
        eng::SceneObject* box = NMessageBoxSlots::AddChild(root, "SelectBox", 0, 0);
        box->AddComponent<eng::GuiSprite>()->SetSpriteName("frame_select");
        panel->m_SelectBox = eng::Ref<eng::SceneObject>(box);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 400, 200, panel, "OnClick_Close", "Tag_Close");
    });
}
