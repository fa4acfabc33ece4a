/*
 * Shows one hero's card and lights a toggle for each troop the hero stands in, then offers to
 * clear those placements or to open the hero's detail view. InitGui has to hand over the hero
 * before Start, because UpdateGui does nothing without one. Start prepares the card and switches
 * every toggle off, and UpdateGui then only switches on those that apply. RegisterTemplate
 * registers a builder that creates the same dialog in code and binds the toggles and buttons the
 * other methods rely on.
 */
#include "client/heroes/grade/NTranscendCheckGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NManagerBase.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

// An unbound toggle is skipped, so a layout may leave out any of the marks.
void SwitchTranscendCheckOn(const eng::Ref<eng::GuiToggle>& toggle, bool on) {
    if (eng::GuiToggle* shown = toggle.Get()) {
        shown->Set(on);
    }
}

}  // namespace

void NTranscendCheckGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NTranscendCheckGui>(this);
}

// The order matters: the card must exist before UpdateGui can fill it, and the toggles must be off
// before UpdateGui lights some of them.
void NTranscendCheckGui::Start() {
    NGuiBase::Start();
    // A card that is already bound is kept; one is made only when the field is empty and there is
    // a place to hang it.
    if (eng::SceneObject* base = m_wgtInfoBase.Get(); base && !m_SelectCardInfo) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* made = manager ? manager->PushDialog(NConstants::Hero_CardInfoSmall_Path, base,
                                                               GameLoad::CachingType::Mortality_LoadStep)
                                         : nullptr;
        NUpdateCardInstInfo* card = made ? made->GetComponentInChildren<NUpdateCardInstInfo>(true) : nullptr;
        if (!card) {
            // Last resort when there is no manager, the dialog could not be made or it carries no
            // card component: a bare object with just the component, so m_SelectCardInfo is set
            // whenever the base exists.
            card = eng::SceneObject::Create("SelectCard", base)->AddComponent<NUpdateCardInstInfo>();
        }
        m_SelectCardInfo = eng::Ref<NUpdateCardInstInfo>(card);
    }
    for (const auto& toggle : m_tgBase) {
        SwitchTranscendCheckOn(toggle, false);
    }
    // The list holds addresses of the members, so the references themselves are not copied.
    for (const auto* toggle : {&m_tgPvp, &m_tgRaid, &m_tgInvade, &m_tgRoadTrial, &m_tgGuildWar, &m_tgTower,
                               &m_tgDragon, &m_tgTemple, &m_tgArena}) {
        SwitchTranscendCheckOn(*toggle, false);
    }
    UpdateGui();
}

void NTranscendCheckGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Only the dialog that is still registered clears the entry; a newer one may have taken it
    // over in its Awake.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Lights marks but never puts one out, so it relies on the cleared state Start leaves behind. A
// troop number above 0 means the hero is placed.
void NTranscendCheckGui::UpdateGui() {
    if (!m_CardInst) {
        return;
    }
    if (NUpdateCardInstInfo* card = m_SelectCardInfo.Get()) {
        card->SetCard_Inst(m_CardInst);
    }
    for (int troop = 1; troop <= 4; ++troop) {
        // Troops count from 1 and the vector from 0, so troop 3 uses index 2. The size test below
        // allows for a layout with fewer than four base toggles.
        const auto index = static_cast<std::size_t>(troop - 1);
        if (index < m_tgBase.size() && static_cast<int>(m_CardInst->GetTroopNo(
                                           TroopType::Troop_Base, static_cast<NTroopsNo>(troop))) > 0) {
            SwitchTranscendCheckOn(m_tgBase[index], true);
        }
    }
    // Base troops are asked one by one above, with the troop's number; these kinds are asked once
    // each, without a number. A new kind needs a pair here, a toggle in Start's list and a row in
    // kKinds.
    const std::pair<const eng::Ref<eng::GuiToggle>*, TroopType> kinds[] = {
        {&m_tgPvp, TroopType::Troop_Pvp},           {&m_tgRaid, TroopType::Troop_Raid},
        {&m_tgInvade, TroopType::Troop_Invade},     {&m_tgRoadTrial, TroopType::Troop_RoadTrial},
        {&m_tgGuildWar, TroopType::Troop_GuildWar}, {&m_tgTower, TroopType::Troop_Tower},
        {&m_tgDragon, TroopType::Troop_Dragon},     {&m_tgTemple, TroopType::Troop_DeathTemple},
        {&m_tgArena, TroopType::Troop_Arena}};
    for (const auto& [toggle, kind] : kinds) {
        if (static_cast<int>(m_CardInst->GetTroopNo(kind)) > 0) {
            SwitchTranscendCheckOn(*toggle, true);
        }
    }
}

// The request runs as a task of the session rather than of this dialog, which closes right below
// without waiting for the answer.
void NTranscendCheckGui::OnClick_StateClear() {
    if (NSession* session = NSession::sm_Session(); session && m_CardInst) {
        session->StartTask(session->Process_UnLockForUse(m_CardInst->CardGuid(), true),
                           "Process_UnLockForUse");
    }
    OnClick_Close();
}

void NTranscendCheckGui::OnClick_HeroDetail() {
    NSession* session = NSession::sm_Session();
    if (!session || !m_CardInst) {
        return;
    }
    // Set before either way of moving on, so the selection is already in place when the detail
    // view or the hero stage comes up.
    session->SetSelectCardGuid(m_CardInst->CardGuid());
    // With the hero scene's root present, the view changes inside the running scene and the dialog
    // has to close itself. Otherwise the manager moves to the hero stage.
    if (NSceneHeroRootGui::sm_Instance) {
        if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
            heroes->ChangeToDetail();
        }
        OnClick_Close();
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeToHero();
    }
}

namespace {

// Read at troop - 1 for troops 1 to 4, so it must keep four captions in troop order.
constexpr const char* kBaseTroopCaptions[] = {"Label_Troop_1", "Label_Troop_2", "Label_Troop_3", "Label_Troop_4"};

}  // namespace

void NTranscendCheckGui::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NTranscendCheckGui_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NTranscendCheckGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 400);
        // The place where Start attaches the card, left of the toggles.
        dialog->m_wgtInfoBase = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("InfoBase", &root));
        dialog->m_wgtInfoBase->SetLocalPosition({-240.0f, 60.0f, 0.0f});
        for (int troop = 1; troop <= 4; ++troop) {
            // Appended in troop order, because UpdateGui finds a toggle by its index alone. The x
            // positions come out as -100, 30, 160 and 290.
            dialog->m_tgBase.emplace_back(
                NMessageBoxSlots::AddToggle(root, "Tg_Base" + std::to_string(troop),
                                            -100.0f + 130.0f * static_cast<float>(troop - 1), 120.0f, 0,
                                            kBaseTroopCaptions[troop - 1]));
        }
        int slot = 0;
        // Each mark names the troop kind it stands for.
        struct Kind {
            const char* name;
            // A pointer to member lets the loop below store each new toggle in its own field of
            // the dialog.
            eng::Ref<eng::GuiToggle> NTranscendCheckGui::*toggle;
            const char* caption;
        };
        static constexpr Kind kKinds[] = {
            {"Tg_Pvp", &NTranscendCheckGui::m_tgPvp, "Label_TroopKind_Pvp"},
            {"Tg_Raid", &NTranscendCheckGui::m_tgRaid, "Label_TroopKind_Raid"},
            {"Tg_Invade", &NTranscendCheckGui::m_tgInvade, "Label_TroopKind_Invade"},
            {"Tg_RoadTrial", &NTranscendCheckGui::m_tgRoadTrial, "Label_TroopKind_RoadTrial"},
            {"Tg_GuildWar", &NTranscendCheckGui::m_tgGuildWar, "Label_TroopKind_GuildWar"},
            {"Tg_Tower", &NTranscendCheckGui::m_tgTower, "Label_TroopKind_Tower"},
            {"Tg_Dragon", &NTranscendCheckGui::m_tgDragon, "Label_TroopKind_Dragon"},
            {"Tg_Temple", &NTranscendCheckGui::m_tgTemple, "Label_TroopKind_Temple"},
            {"Tg_Arena", &NTranscendCheckGui::m_tgArena, "Label_TroopKind_Arena"},
        };
        for (const Kind& kind : kKinds) {
            // Four marks to a row, rows 70 apart. Slot 5 gives 5 % 4 = 1 and 5 / 4 = 1, so x = 30
            // and y = -20; the ninth mark, slot 8, starts a third row at x = -100, y = -90.
            const float x = -100.0f + 130.0f * static_cast<float>(slot % 4);
            const float y = 50.0f - 70.0f * static_cast<float>(slot / 4);
            dialog->*kind.toggle =
                eng::Ref<eng::GuiToggle>(NMessageBoxSlots::AddToggle(root, kind.name, x, y, 0, kind.caption));
            ++slot;
        }
        // The buttons find their methods by name, so renaming a handler means changing the string
        // here and its ENG_OP entry too.
        NMessageBoxSlots::AddButton(root, "Btn_StateClear", -200.0f, -140.0f, dialog, "OnClick_StateClear",
                                    "Label_StateClear");
        NMessageBoxSlots::AddButton(root, "Btn_HeroDetail", 0.0f, -140.0f, dialog, "OnClick_HeroDetail",
                                    "Label_HeroDetail");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 200.0f, -140.0f, dialog, "OnClick_Close",
                                    "Label_Close");
    });
}
