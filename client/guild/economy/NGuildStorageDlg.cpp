/*
 * Shows the guild storage in one of two modes and sends the item moves. OpenStorage makes the
 * dialog if needed and passes mode and receiver to SetMode, which stores them and redraws.
 * UpdateGui then shows the part of that mode and fills it from the guild model or the player's
 * items. SendItem reads the same stored mode and receiver, checks gold, authority and the
 * receiver's allowance locally, and starts a session task. Both modes must therefore be set
 * through SetMode before an item is sent.
 */
#include "client/guild/economy/NGuildStorageDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/economy/NPanelGuildStorageInvenGui.h"
#include "client/guild/members/NGuildMemberObjectGui.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

using Inven = NConstantsCS::GuildInven;

// Shows a notice with the given text, which must already be localized; only the title is looked up
// here.
void Refuse(const std::string& text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, nullptr, "");
}

}  // namespace

void NGuildStorageDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NGuildStorageDlg>(this);
}

void NGuildStorageDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// An open dialog is reused and merely switched to the new mode and receiver. Otherwise one is
// pushed, and its Awake sets sm_Instance, which is why the instance is read a second time below.
// Without a manager nothing opens and the call has no effect.
void NGuildStorageDlg::OpenStorage(NGuildStorageMode mode, std::uint64_t select_guild_user_seq) {
    if (!sm_Instance) {
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
        }
    }
    if (NGuildStorageDlg* dialog = sm_Instance.Get()) {
        dialog->SetMode(mode, select_guild_user_seq);
    }
}

void NGuildStorageDlg::SetMode(NGuildStorageMode eMode, std::uint64_t select_guild_user_seq) {
    m_Mode = eMode;
    m_SelectGuildUserSeq = select_guild_user_seq;
    UpdateGui();
}

void NGuildStorageDlg::UpdateGui() {
    // The position in m_ModeGui is the number of the mode: In shows entry 0, Out shows entry 1,
    // and None, being -1, matches no entry and hides both.
    for (std::size_t i = 0; i < m_ModeGui.size(); ++i) {
        if (eng::SceneObject* part = m_ModeGui[i].Get()) {
            part->SetActive(static_cast<std::int32_t>(i) == static_cast<std::int32_t>(m_Mode));
        }
    }
    if (m_Mode == NGuildStorageMode::Out) {
        const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
        const NetGuildMemberInfo* member = own ? own->FindMember(m_SelectGuildUserSeq) : nullptr;
        if (NGuildMemberObjectGui* row = m_TargetMember.Get()) {
            if (member) {
                row->SetMember(*member);
            } else {
                // The receiver is not in the guild's list, so the row is emptied; otherwise it
                // would go on showing the member chosen before.
                row->m_MemberInfo = NetGuildMemberInfo();
                row->m_HasMember = false;
            }
            row->UpdateGuildMemberObjectGui();
        }
    } else if (m_Mode == NGuildStorageMode::In) {
        if (NPanelItemInvenGui* mine = m_MyInven.Get()) {
            // The filters are set before UpdateGui so that the redraw already follows them.
            mine->SetFilterTradeDisable(true);
            mine->SetFilter(StorageFilter, false);
            mine->UpdateGui();
        }
    }
}

// Nothing is sent for a count below 1, without a session or in mode None. The early count check
// also keeps the casts to unsigned types below from turning a negative count into a huge one.
void NGuildStorageDlg::SendItem(const NItemInstance& item, int count) {
    NSession* session = NSession::Existing();
    if (!session || count < 1) {
        return;
    }
    const std::vector<NetUseMaterial> one = {{item.ItemSeq(), static_cast<std::uint32_t>(count)}};
    if (m_Mode == NGuildStorageMode::In) {
        // The player pays for putting in. The count is widened to 64 bits before the
        // multiplication. If a unit cost 10 gold, 3 units would cost 30, and a player holding 12
        // would be told that 18 are missing.
        const std::int64_t cost = static_cast<std::int64_t>(count) * Inven::TO_MEMBER_GOLD;
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (user && user->Gold() < cost) {
            Refuse(eng::TextFormat::Format(NUtil::Localize("Message_Common_NotEnoughGoldCount"),
                                           cost - user->Gold()));
            return;
        }
        session->StartTask(session->Process_GuildItemAdd(one));
    } else if (m_Mode == NGuildStorageMode::Out) {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        // Handing out spends the guild's gold, so it needs the Gold authority; the opener checks
        // this too, but OpenStorage can be called without it.
        if (guilds && !guilds->HaveAuthority(NGuildAuthority::Gold)) {
            Refuse(NUtil::Localize("ERROR_GUILD_PERMISSION"));
            return;
        }
        const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
        const NetGuildMemberInfo* receiver = own ? own->FindMember(m_SelectGuildUserSeq) : nullptr;
        if (own) {
            const std::uint64_t cost = static_cast<std::uint64_t>(count) * Inven::TO_GUILD_GOLD;
            // Both amounts are unsigned: the difference in the message is taken only after this
            // comparison, so it cannot wrap around.
            if (own->Gold() < cost) {
                Refuse(eng::TextFormat::Format(NUtil::Localize("Guild_ShotGold"), cost - own->Gold()));
                return;
            }
        }
        // The receiver is looked up afresh for each send, so the allowance is read from the guild
        // model's present record and not from the row on screen.
        if (NGuildInven::GetRecvItemCnt(receiver) <= 0) {
            Refuse(NUtil::Localize("ERROR_GUILD_INVEN_RECV_ITEM_CNT"));
            return;
        }
        session->StartTask(session->Process_GuildItemOut(m_SelectGuildUserSeq, one));
    }
}

void NGuildStorageDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NGuildStorageDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1100, 640);
        eng::SceneObject* storage = NMessageBoxSlots::AddChild(root, "StorageInven", 260.0f, 0.0f);
        dialog->m_GuildStorageInven = eng::Ref<NPanelGuildStorageInvenGui>(NPanelGuildStorageInvenGui::AddTo(*storage));
        // In: the player's items; Out: the receiving member's row.
        eng::SceneObject* in = NMessageBoxSlots::AddChild(root, "Mode_In", -280.0f, 0.0f);
        dialog->m_MyInven = eng::Ref<NPanelItemInvenGui>(NPanelItemInvenGui::AddTemplateParts(*in));
        eng::SceneObject* out = NMessageBoxSlots::AddChild(root, "Mode_Out", -280.0f, 0.0f);
        // The member row comes from another screen's template. If that is not registered,
        // m_TargetMember stays empty and UpdateGui passes over the row.
        if (std::optional<NObjectTemplate> row = NObjectTemplate::Find(NGuildMemberObjectGui::kPath)) {
            if (eng::SceneObject* made = row->Instantiate(out)) {
                dialog->m_TargetMember = eng::Ref<NGuildMemberObjectGui>(made->GetComponent<NGuildMemberObjectGui>());
            }
        }
        // The order must follow the numbers of NGuildStorageMode: In is 0, Out is 1. Both parts
        // start hidden until SetMode chooses one.
        dialog->m_ModeGui = {eng::Ref<eng::SceneObject>(in), eng::Ref<eng::SceneObject>(out)};
        in->SetActive(false);
        out->SetActive(false);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 500.0f, 290.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
