// The guild's research, skill, training and storage families.
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildSkillData.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/net/packets/guild/WebPacketGuildResearch.h"
#include "client/net/packets/heroes/NHeroReplyHooks.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Runs the guild's laboratories, skills, hero training and shared storage: a request goes out, and
// its callback updates the guild model, then the screens, the new marks or the purses. Starting
// research is paid from the guild's gold, an assist from the player's gold or ruby, and the
// callbacks take the resulting balances from the answer. Laboratories and training rows are lists
// searched by type or hero number, so a missing row has to be handled. The recomputing of new
// marks in the model comes before Marks, which tells the screens about them. Storage changes end
// in a new fetch of the storage.
void Marks() {
    NGuildReplyHooks::Redraw(NGuildRedraw::NewMarks);
    NSessionHooks::OnNewMarksChanged.Run();
}

void Notice(std::string_view key) {
    NNotice::OpenNotice(NUtil::Localize(key));
}

// The name is a localization key that is translated here, whereas the minutes go in as a plain
// number; both fill the same result text for laboratories and skills.
void AssistNotice(std::string_view nameKey, int minutes) {
    NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Label_LAB_ASSIST_RESULT"),
                                                NUtil::Localize(nameKey), std::to_string(minutes)));
}

NGuildInven* Guilds() {
    return NGuildInven::sm_Instance.Get();
}

// Sets the balance to the given amount and does not add to it. Without a guild it does nothing.
void SetOwnGuildGold(std::uint64_t gold) {
    NGuildInven* guilds = Guilds();
    if (NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr) {
        own->BaseInfo().guild_gold = gold;
    }
}

void FetchStorageAgain() {
    if (NGuildInven* guilds = Guilds()) {
        guilds->Request_StorageInven();
    }
}

}  // namespace

// Fetches the laboratories and can announce one as finished. The caller names the laboratory whose
// time has run out, or passes Max when there is nothing to announce.
eng::Task NSession::Process_GuildLabInfo(NGuildLaboratory completeLab) {
    auto packet = std::make_shared<WebPacket::GuildLabInfo>();
    packet->SendPacket().labType = completeLab;
    packet->Send([packet, completeLab] {
        const auto& list = packet->RecvPacket().labInfoList;
        NGuildInven* guilds = Guilds();
        if (guilds) {
            guilds->UpdateGuildLabinfo(list);
        }
        if (!list.empty() && completeLab != NGuildLaboratory::Max) {
            auto done = std::ranges::find(list, completeLab, &NetGuildLabInfo::labType);
            // The server's state decides, not the local clock: the notice appears only if the
            // named laboratory is back to Normal. If it is still being researched or is not in the
            // list, nothing is announced.
            if (done != list.end() && done->labState == NGuildLabState::Normal) {
                Notice("LAB_Dev_Finish");
            }
        }
        // The castle laboratory always exists: a guild starts with it at level 1.
        if (guilds && !guilds->FindGuildLabinfo(NGuildLaboratory::Castle)) {
            NetGuildLabInfo castle;
            castle.labType = NGuildLaboratory::Castle;
            castle.labLevel = 1;
            castle.labState = NGuildLabState::Normal;
            guilds->m_GuildLabInfo.push_back(castle);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Laboratory);
        NGuildReplyHooks::OnLabRedraw.Run(completeLab, false);
        NGuildReplyHooks::Redraw(NGuildRedraw::Training);
        // Skills and training are redrawn along with the laboratories, so those screens follow the
        // new laboratory list too.
        NGuildReplyHooks::Redraw(NGuildRedraw::Skills);
        NGuildReplyHooks::OnSkillRedraw.Run(0);
        Marks();
    });
    co_return;
}

eng::Task NSession::Process_GuildSkillInfo(std::uint32_t complete_key) {
    auto packet = std::make_shared<WebPacket::GuildSkillInfo>();
    packet->SendPacket().skillSeq = complete_key;
    packet->Send([packet, complete_key] {
        const auto& list = packet->RecvPacket().guildSkillInfoList;
        // Key 0 means no skill is expected to be finished, so the search is skipped. For another
        // key the notice needs a matching row that is back to Normal.
        if (complete_key != 0) {
            auto done = std::ranges::find(list, complete_key, &NetGuildSkillInfo::skillSeq);
            if (done != list.end() && done->skillState == NGuildSkillState::Normal) {
                Notice("LAB_SKILL_Dev_Finish");
            }
        }
        if (NGuildInven* guilds = Guilds()) {
            // Hands over the whole list, unlike the research and assist answers, which replace a
            // single skill.
            guilds->SetGuildSkillInfo(list);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Skills);
        NGuildReplyHooks::OnSkillRedraw.Run(0);
        Marks();
    });
    co_return;
}

// Starts research in a laboratory. The guild's remaining gold is stored first, then the
// laboratory's new state, so the redraws show both.
eng::Task NSession::Process_GuildLabResearch(NGuildLaboratory labType, std::uint16_t labLevel) {
    auto packet = std::make_shared<WebPacket::GuildLabResearch>();
    packet->SendPacket().labType = labType;
    packet->SendPacket().labLevel = labLevel;
    packet->Send([packet, labType] {
        const auto& reply = packet->RecvPacket();
        SetOwnGuildGold(reply.guildGold);
        if (NGuildInven* guilds = Guilds()) {
            // The requested laboratory takes the answer's state.
            NetGuildLabInfo lab = reply.labInfo;
            // Overwrites the type in the copy, so the state lands on the laboratory that was asked
            // for whatever the answer holds in that field.
            lab.labType = labType;
            guilds->SetGuildLabinfo(lab);
            // Follows the store, because the new mark is worked out from the laboratory list.
            guilds->Update_NewLab();
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Laboratory);
        // The flag is true here alone; the cancel, the assist and the plain fetch pass false.
        NGuildReplyHooks::OnLabRedraw.Run(labType, true);
        Notice("LAB_Dev_Start_Desc");
        Marks();
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

eng::Task NSession::Process_GuildLabResearchCancel(NGuildLaboratory labType) {
    auto packet = std::make_shared<WebPacket::GuildLabResearchCancel>();
    packet->SendPacket().labType = labType;
    packet->Send([labType] {
        if (NGuildInven* guilds = Guilds()) {
            auto held = std::ranges::find(guilds->m_GuildLabInfo, labType, &NetGuildLabInfo::labType);
            if (held != guilds->m_GuildLabInfo.end()) {
                // Only the state goes back to Normal. Level and research date stay, and the answer
                // is not read, so no balance changes here either.
                held->labState = NGuildLabState::Normal;
            }
            guilds->Update_NewLab();
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Laboratory);
        NGuildReplyHooks::OnLabRedraw.Run(labType, false);
        Marks();
        Notice("LAB_Dev_Cancel_Desc");
    });
    co_return;
}

// Spends the player's gold or ruby to shorten research that is already running, then shows how
// many minutes that saved.
eng::Task NSession::Process_GuildLabReasearchAssist(NGuildLaboratory labType, std::uint16_t labLevel,
                                                    std::uint32_t gold, std::uint32_t ruby) {
    auto packet = std::make_shared<WebPacket::GuildLabResearchAssist>();
    packet->SendPacket().labType = labType;
    packet->SendPacket().labLevel = labLevel;
    packet->SendPacket().spendGold = gold;
    packet->SendPacket().spendRuby = ruby;
    packet->Send([packet, labType, gold, ruby] {
        const auto& reply = packet->RecvPacket();
        if (NGuildInven* guilds = Guilds()) {
            auto held = std::ranges::find(guilds->m_GuildLabInfo, labType, &NetGuildLabInfo::labType);
            if (held != guilds->m_GuildLabInfo.end()) {
                // Level, state and date are copied into the row already held. A laboratory without
                // a row is left out and not added.
                held->labLevel = reply.labInfo.labLevel;
                held->labState = reply.labInfo.labState;
                held->labResearchDate = reply.labInfo.labResearchDate;
            }
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Laboratory);
        NGuildReplyHooks::OnLabRedraw.Run(labType, false);
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            // A balance is taken over only for a currency that was spent. With 500 gold and 0
            // ruby, the gold is set from the answer and the ruby stays untouched.
            if (gold != 0) {
                user->SetGold(reply.userGold);
            }
            if (ruby != 0) {
                user->SetRuby(reply.userRuby);
            }
        }
        NSessionHooks::OnWalletChanged.Run();
        // The minutes are worked out from the amounts spent, not read from the answer.
        AssistNotice("GuildLaboratory_" + eng::EnumToString(labType),
                     NGuildInven::AssistMinutes(gold, ruby));
    });
    co_return;
}

eng::Task NSession::Process_GuildSkillResearch(std::uint32_t skillSeq, std::uint16_t labLevel) {
    auto packet = std::make_shared<WebPacket::GuildSkillResearch>();
    packet->SendPacket().skillSeq = skillSeq;
    // The parameter is called labLevel but is sent as the level of the skill.
    packet->SendPacket().skillLevel = labLevel;
    packet->Send([packet, skillSeq] {
        const auto& reply = packet->RecvPacket();
        SetOwnGuildGold(reply.guildGold);
        if (NGuildInven* guilds = Guilds()) {
            NetGuildSkillInfo skill = reply.guildSkillInfo;
            // As with the laboratories, the requested number is put into the copy, so the store
            // hits the intended skill. The new mark is recomputed after that.
            skill.skillSeq = skillSeq;
            guilds->SetGuildSkillinfo(skill);
            guilds->Update_NewSkill();
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Skills);
        NGuildReplyHooks::OnSkillRedraw.Run(skillSeq);
        Notice("LAB_SKILL_Dev_StartDesc");
        Marks();
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

// The skill counterpart of Process_GuildLabReasearchAssist. It stores the whole skill from the
// answer, while the laboratory assist copies three fields into a held row.
eng::Task NSession::Process_GuildSkillResearchAssist(std::uint32_t skillSeq, std::uint16_t skillLevel,
                                                     std::uint32_t gold, std::uint32_t ruby) {
    auto packet = std::make_shared<WebPacket::GuildSkillResearchAssist>();
    packet->SendPacket().skillSeq = skillSeq;
    packet->SendPacket().skillLevel = skillLevel;
    packet->SendPacket().spendGold = gold;
    packet->SendPacket().spendRuby = ruby;
    packet->Send([packet, skillSeq, gold, ruby] {
        const auto& reply = packet->RecvPacket();
        if (NGuildInven* guilds = Guilds()) {
            NetGuildSkillInfo skill = reply.guildSkillInfo;
            skill.skillSeq = skillSeq;
            guilds->SetGuildSkillinfo(skill);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Skills);
        NGuildReplyHooks::OnSkillRedraw.Run(skillSeq);
        // Only the counters the assist spent from: the server leaves the other out, which reads as 0.
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            if (gold != 0) {
                user->SetGold(reply.afterGold);
            }
            if (ruby != 0) {
                user->SetRuby(reply.afterRuby);
            }
        }
        NSessionHooks::OnWalletChanged.Run();
        NDataManager* data = NDataManager::sm_Instance.Get();
        // The notice needs the skill's type from the data tables. Without the tables or a matching
        // row the reference is empty and the notice is left out, though the assist itself has been
        // applied.
        if (NRowRef<NGuildSkillData> row =
                data ? data->FindGuildSkillData(static_cast<int>(skillSeq)) : NRowRef<NGuildSkillData>{}) {
            AssistNotice("LAB_SKILL_" + eng::EnumToString(row->m_GuildSkillType),
                         NGuildInven::AssistMinutes(gold, ruby));
        }
    });
    co_return;
}

eng::Task NSession::Process_GuildTrainingInfo() {
    auto packet = std::make_shared<WebPacket::GuildTrainingInfo>();
    packet->Send([packet] {
        if (NGuildInven* guilds = Guilds()) {
            // Replaces the whole training list, so heroes no longer in training drop out; the mark
            // is recomputed from the new list.
            guilds->m_TrainingInfoList = packet->RecvPacket().trainingInfoList;
            guilds->Update_NewTraining();
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Training);
        Marks();
    });
    co_return;
}

// Handles both directions: sendType 0 brings the hero back from training, any other value sends it
// there. The hero, the training list and the screens then follow that one choice.
eng::Task NSession::Process_GuildCardSendTraining(std::uint64_t cardSeq, std::uint8_t sendType) {
    auto packet = std::make_shared<WebPacket::GuildCardSendTraining>();
    packet->SendPacket().cardSeq = cardSeq;
    packet->SendPacket().sendType = sendType;
    packet->Send([packet, cardSeq, sendType] {
        const auto& reply = packet->RecvPacket();
        const bool sending = sendType != 0;
        if (sending) {
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                // The user flag is taken over when sending only; on a return the one held so far
                // stays.
                user->SetFlag(reply.userFlag);
            }
        }
        if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(cardSeq)) {
            hero->SetIsSendTraining(sending);
            // Experience is credited on the return. While the hero is being sent, the answer's
            // value is ignored.
            if (!sending) {
                hero->SetCardExp(static_cast<std::int32_t>(reply.cardExp));
            }
            // The hero lists follow (the picker leaves out heroes in training); the training screen redraws
            // the hero's row below, not every row.
            NHeroReplyHooks::OnHeroInvenChanged.Run(false);
        }
        if (NGuildInven* guilds = Guilds()) {
            auto held =
                std::ranges::find(guilds->m_TrainingInfoList, cardSeq, &NetGuildTrainingInfo::cardSeq);
            // Keeps one row per hero. A return removes the row, sending a hero that is already
            // listed renews its date, and sending a new one adds a row. Sending hero 8 twice thus
            // leaves one row with the later date.
            if (!sending) {
                guilds->RemoveGuildTraininfo(cardSeq);
            } else if (held != guilds->m_TrainingInfoList.end()) {
                held->trainingEnterDate = reply.trainingEnterDate;
            } else {
                guilds->m_TrainingInfoList.push_back({cardSeq, reply.trainingEnterDate});
            }
            guilds->Update_NewTraining();
        }
        // Names the one hero whose row is to be redrawn, after the list has been changed, so the
        // row shows the new date or disappears.
        NGuildReplyHooks::OnTrainingRedraw.Run(cardSeq);
        Marks();
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

eng::Task NSession::Process_GuildInven(std::uint64_t guild_seq) {
    auto packet = std::make_shared<WebPacket::GuildInven>();
    packet->SendPacket().guild_seq = guild_seq;
    packet->Send([packet] {
        if (NGuildInven* guilds = Guilds()) {
            guilds->UpdateItems(packet->RecvPacket().item_list, true);
        }
        NGuildReplyHooks::Redraw(NGuildRedraw::Storage);
    });
    co_return;
}

eng::Task NSession::Process_GuildItemAdd(std::vector<NetUseMaterial> add_item_list) {
    auto packet = std::make_shared<WebPacket::GuildItemAdd>();
    // The list is copied here because the original is moved into the callback below, which needs
    // it to lower the player's own stacks.
    packet->SendPacket().add_item_list = add_item_list;
    packet->Send(
        [packet, sent = std::move(add_item_list)] {
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                // The answer's gold is the player's remaining balance, not an amount to subtract.
                user->SetGold(packet->RecvPacket().po_gold);
            }
            NItemInven& items = NItemInven::Instance();
            for (const NetUseMaterial& material : sent) {
                // The player's items are not fetched again, so the amounts sent are taken off
                // locally: giving 3 from a stack of 10 is meant to leave 7.
                items.UpdateItemSubCount(material.ItemSeq, static_cast<int>(material.UseCount));
            }
            NGuildReplyHooks::Redraw(NGuildRedraw::Storage);
            NSessionHooks::OnWalletChanged.Run();
            NItemReplyHooks::OnItemInvenChanged.Run();
            // The answer's storage list is not read: the storage is fetched as it stands.
            FetchStorageAgain();
        },
        [] { FetchStorageAgain(); });
    co_return;
}

// Hands items from the guild storage to a member. Success updates the guild's gold and that
// member's receiving record; a failure fetches whichever list the error shows to be out of step.
eng::Task NSession::Process_GuildItemOut(std::uint64_t toUserSeq, std::vector<NetUseMaterial> out_item_list) {
    auto packet = std::make_shared<WebPacket::GuildItemOut>();
    packet->SendPacket().toUserSeq = toUserSeq;
    packet->SendPacket().out_item_list = std::move(out_item_list);
    packet->Send(
        [packet, toUserSeq] {
            const auto& reply = packet->RecvPacket();
            NGuildReplyHooks::Redraw(NGuildRedraw::Storage);
            NGuildInven* guilds = Guilds();
            if (NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr) {
                own->BaseInfo().guild_gold = reply.po_guild_gold;
                // The count comes from the answer, but the time is the session's server time on
                // arrival. A receiver who is not in the local list is skipped, while the guild's
                // gold is still updated.
                if (NetGuildMemberInfo* member = own->FindMember(toUserSeq)) {
                    member->item_recv_cnt = reply.po_item_recv_cnt;
                    member->item_recv_dt = NSession::ServerNow();
                }
            }
            FetchStorageAgain();
            NGuildReplyHooks::Redraw(NGuildRedraw::Members);
            NSessionHooks::OnWalletChanged.Run();
        },
        [packet] {
            switch (packet->RecvPacket().ret_code) {
                // These three codes say that an item's number or index does not match the server's
                // storage, so the local storage is fetched again.
                case WebResultCode::ERROR_GUILD_INVEN_NOT_EXIST_ITEM_SEQ:
                case WebResultCode::ERROR_GUILD_INVEN_NOT_EXIST_ITEM_INDEX:
                case WebResultCode::ERROR_GUILD_INVEN_DIFF_ITEM_INDEX:
                    FetchStorageAgain();
                    break;
                // Here the receiver's count is at issue and not the storage, so the member list is
                // fetched to correct the counts shown. It needs an own guild, as the request uses
                // its number.
                case WebResultCode::ERROR_GUILD_INVEN_RECV_ITEM_CNT: {
                    NGuildInven* guilds = Guilds();
                    if (guilds && guilds->MyGuildInst()) {
                        guilds->Request_GuildMemberList(guilds->m_GuildSeq, true);
                    }
                    break;
                }
                default:
                    break;
            }
        });
    co_return;
}
