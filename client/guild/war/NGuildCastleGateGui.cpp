/*
 * Shows one castle gate with its level, hit points, markers and defending heroes, and opens the
 * dialogs for managing or attacking it. AddTo builds the widget in code and fills the references
 * that the update methods write to. UpdateGui refreshes the gate's own state;
 * UpdateGuildCastleGateGui calls it first and then redraws the five defender icons. Castle data is
 * looked up by guild number on each update and is not kept. The click handlers hand the chosen
 * gate on through shared managers as well as to the opened dialog.
 */
#include "client/guild/war/NGuildCastleGateGui.h"

#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/war/NGuildWarAttackDlg.h"
#include "client/guild/war/NGuildWarScreens.h"
#include "client/guild/war/NPanelGuildCastleDlg.h"
#include "client/guild/war/NPanelGuildGateManagementDlg.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// Inclusive range check, so it depends on the declaration order of NGuildGate: a value added
// between the two ends counts as a castle gate.
bool IsCastleGate(NGuildGate gate) {
    return gate >= NGuildGate::GateDoor && gate <= NGuildGate::GateRoom;
}

}  // namespace

void NGuildCastleGateGui::Start() {
    NGuiAttachment::Start();
    RefreshNode();
}

// Without a castle record only the name is written and both markers are hidden; the level, hit
// points and slider keep their previous contents.
void NGuildCastleGateGui::UpdateGui(std::uint64_t guildSeq) {
    using NGuildScreenParts::SetText;
    using NGuildScreenParts::Show;
    const NGuildCastleInstance* castle = NGuildWarScreens::CastleOf(guildSeq);
    const bool hasRecord = castle && castle->BaseInfo();
    bool target = false;
    bool destroyed = false;
    if (hasRecord) {
        const int attackable = castle->GetAttackEnableGateIdx();
        // Index 0 means that no gate can be attacked, so it must not match a gate whose own value
        // is 0.
        target = attackable != 0 && attackable == static_cast<int>(m_GuildGate);
        const std::int64_t max = castle->GetGateHPMax(m_GuildGate);
        // Negative hit points are raised to 0, so a gate at -50 reads as 0 and counts as
        // destroyed.
        const std::int64_t current = std::max<std::int64_t>(castle->GetGateHP(m_GuildGate), 0);
        destroyed = current == 0;
        // Gates outside the castle range are not asked for a level and show Lv.1.
        const std::uint32_t level = IsCastleGate(m_GuildGate) ? castle->GetGateLevel(m_GuildGate) : 1;
        SetText(m_TxGateLevel, eng::TextFormat::Format("Lv.{0}", level));
        SetText(m_TxGateHp, eng::TextFormat::Format("{0}/{1}", current, max));
        if (eng::GuiSlider* slider = m_GateHpSlider.Get()) {
            // The division is done in double, as integers would drop the fraction: 250 of 1000
            // gives 0.25. A maximum of 0 gives an empty bar rather than a division by zero.
            slider->SetValue(
                max > 0 ? static_cast<float>(static_cast<double>(current) / static_cast<double>(max)) : 0.0f);
        }
    }
    // The enumerator's name serves as the localization key, so renaming an enumerator also changes
    // the key that is looked up.
    SetText(m_TxGateName, NUtil::Localize(eng::EnumToString(m_GuildGate)));
    Show(m_DestoryGate, hasRecord && destroyed);
    Show(m_TargetGate, hasRecord && target);
}

void NGuildCastleGateGui::UpdateGuildCastleGateGui(std::uint64_t guildSeq) {
    UpdateGui(guildSeq);
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildCastleInstance* castle = NGuildWarScreens::CastleOf(guildSeq);
    bool empty = true;
    // Points into the castle's own troop list, so these entries are valid only while that list is
    // unchanged; they are not kept beyond this call.
    std::vector<const NetGuildTroopSimpleInfo*> heroes;
    NFormationType formation = NFormationType::FormationType_32;
    if (castle && castle->BaseInfo()) {
        for (const NetGuildTroopSimpleInfo& entry : castle->BaseInfo()->guild_troop_simple_list) {
            if (static_cast<int>(entry.troop_num) == static_cast<int>(m_GuildGate)) {
                heroes.push_back(&entry);
            }
        }
        empty = heroes.empty();
        formation = castle->GetDeckCampType(m_GuildGate);
    }
    // An enemy gate nobody defends is fought by the guild's stand-in defenders.
    const bool enemy = !guilds || guildSeq != guilds->GuildSeq();
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (std::size_t i = 0; i < m_SpDeckList.size(); ++i) {
        eng::GuiSprite* sprite = m_SpDeckList[i].Get();
        if (!sprite) {
            continue;
        }
        // Cleared first, because the early continues below would otherwise leave the previous
        // guild's hero in the slot.
        sprite->SetAtlasName({});
        sprite->SetSpriteName({});
        // Slots count from 1 while the list counts from 0: the icon at index 0 shows slot 1. If
        // two entries claim one slot, the first in the list wins.
        const auto slot = static_cast<std::uint8_t>(i + 1);
        int cardIndex = 0;
        const auto placed =
            std::ranges::find_if(heroes, [slot](const auto* e) { return e->troop_slot_pos == slot; });
        if (placed != heroes.end()) {
            cardIndex = static_cast<int>((*placed)->card_index);
        } else if (empty && enemy) {
            cardIndex = NCardManager::IsFrontLine(formation, slot)
                            ? NConstants::GUILD_WAR_DEFENCE_FRONT_CARD_INDEX
                            : NConstants::GUILD_WAR_DEFENCE_BACK_CARD_INDEX;
        }
        if (cardIndex <= 0 || !data) {
            continue;
        }
        if (const auto row = data->FindCardData(cardIndex)) {
            if (const auto atlas = row->GetCardAtlas(false)) {
                sprite->SetAtlasName(atlas->path);
            }
            sprite->SetSpriteName(row->GetCardSpriteName(false));
        }
    }
    NGuildScreenParts::Show(m_NoneGateTroop, empty);
}

// Does nothing while a management dialog already exists, which keeps a second click from stacking
// another one. The template path comes from the open castle dialog, so that dialog must be
// present.
void NGuildCastleGateGui::OnClick_Gate(NGuildGate guildGate) {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    NPanelGuildCastleDlg* castle = NPanelGuildCastleDlg::sm_Instance.Get();
    if (NPanelGuildGateManagementDlg::sm_Instance || !manager || !castle ||
        castle->m_GuildGateManagementTemplate.empty()) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(castle->m_GuildGateManagementTemplate, GameLoad::CachingType::Mortality_LoadStep);
    auto* dialog = object ? object->GetComponent<NPanelGuildGateManagementDlg>() : nullptr;
    if (!dialog) {
        return;
    }
    // Saved only once the dialog has opened, so a failed push leaves the earlier choice in place.
    // NGuildCampTypeGui::UpdateCampData reads this value to pick its gate.
    NConfigManager::SetLastGuildGate(static_cast<int>(guildGate));
    dialog->SetGuildGate(guildGate);
}

void NGuildCastleGateGui::OnClick_Attack(NGuildGate guildGate) {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    if (NGuildWarAttackDlg::sm_Instance || !manager) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(NConstants::NGuildWarAttackDlg_Path, GameLoad::CachingType::Mortality_LoadStep);
    auto* dialog = object ? object->GetComponent<NGuildWarAttackDlg>() : nullptr;
    if (!dialog) {
        return;
    }
    NStageInstance* stages = NStageInstance::sm_Instance.Get();
    if (stages && NDataManager::sm_Instance) {
        // The stage row is found by offset: a gate with value 3 uses stage 5003. Changing the
        // numeric values of NGuildGate therefore changes the stage that is looked up.
        stages->TryGameData().SetTryStageData(
            NDataManager::sm_Instance->FindStageData(static_cast<int>(guildGate) + 5000));
    }
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get(); guilds && guilds->GuildWarInst()) {
        guilds->GuildWarInst()->SetTryGuildGate(guildGate);
    }
    // Comes last, after the stage and the tried gate are stored, so the dialog gets its gate when
    // the shared state already matches.
    dialog->SetGuildGate(guildGate);
}

void NGuildCastleGateGui::OnClick_View() {
    if (NGuildManager* manager = NGuildManager::sm_Instance.Get()) {
        manager->SetCameraToGate(m_GuildGate);
    }
}

// Creates the widget under the parent and returns a plain pointer to the component, which lives on
// the new scene object.
NGuildCastleGateGui* NGuildCastleGateGui::AddTo(eng::SceneObject& parent, NGuildGate gate, float x, float y) {
    const std::string name = "Gate_" + std::to_string(static_cast<int>(gate));
    eng::SceneObject* root = NMessageBoxSlots::AddChild(parent, name, x, y);
    auto* widget = root->AddComponent<NGuildCastleGateGui>();
    widget->m_GuildGate = gate;
    widget->m_TxGateName =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*root, "TxGateName", 0, 60, 200));
    widget->m_TxGateLevel =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*root, "TxGateLevel", 0, 40, 200));
    widget->m_TxGateHp = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*root, "TxGateHp", 0, 20, 200));
    eng::SceneObject* bar = eng::SceneObject::Create("GateHpSlider", root);
    widget->m_GateHpSlider = eng::Ref<eng::GuiSlider>(bar->AddComponent<eng::GuiSlider>());
    eng::SceneObject* deck = NMessageBoxSlots::AddChild(*root, "DeckList", 0, -20);
    // Icons are added in slot order, which UpdateGuildCastleGateGui relies on when it turns a list
    // index into a slot number.
    for (int slot = 1; slot <= 5; ++slot) {
        eng::SceneObject* icon =
            NMessageBoxSlots::AddChild(*deck, "Slot_" + std::to_string(slot), -80.0f + 40 * slot, 0);
        auto* sprite = icon->AddComponent<eng::GuiSprite>();
        sprite->SetDimensions(36, 36);
        widget->m_SpDeckList.emplace_back(sprite);
    }
    // Markers start hidden and stay so until an update decides which of them apply.
    const auto marker = [root](const char* markerName, const char* sprite, float my) {
        eng::SceneObject* object = NMessageBoxSlots::AddChild(*root, markerName, 0, my);
        object->AddComponent<eng::GuiSprite>()->SetSpriteName(sprite);
        object->SetActive(false);
        return eng::Ref<eng::SceneObject>(object);
    };
    widget->m_NoneGateTroop = marker("NoneGateTroop", "icon_empty", -20);
    widget->m_TargetGate = marker("TargetGate", "icon_target", 80);
    widget->m_DestoryGate = marker("DestoryGate", "icon_destroyed", 0);
    // The buttons are 60 high: 65 apart, so that a touch on one never lands on the next.
    NMessageBoxSlots::AddButton(*root, "Btn_Gate", 0, -50, widget, "OnClick_GateButton", "Label_Gate");
    // Handlers are given as text, so the compiler won't notice if a method is renamed and the
    // string here is not.
    NMessageBoxSlots::AddButton(*root, "Btn_Attack", 0, -115, widget, "OnClick_AttackButton", "Label_Attack");
    NMessageBoxSlots::AddButton(*root, "Btn_View", 0, -180, widget, "OnClick_View", "Label_View");
    return widget;
}
