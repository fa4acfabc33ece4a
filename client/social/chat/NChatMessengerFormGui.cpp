#include "client/social/chat/NChatMessengerFormGui.h"

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/social/NChatManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTools.h"
#include "engine/text/TextFormat.h"

#include <charconv>

void NChatMessengerFormGui::UpdateGui(const tsChatData& data) {
    NChatGuiObject::UpdateGui(data);
    RefreshGui();
}

void NChatMessengerFormGui::RefreshGui() {
    if (!m_HasInfo) {
        return;
    }
    if (eng::SceneObject* trans = m_TransObj.Get(); trans && trans->ActiveSelf()) {
        trans->SetActive(false);
    }
    if (eng::GuiToggle* toggle = m_TransToggle.Get()) {
        toggle->Set(IsAutoTrans);
    }
    const std::size_t layout = NChatManager::IsMyChat(chat_info) ? 1 : 0;
    for (std::size_t i = 0; i < m_Roots.size(); ++i) {
        if (eng::SceneObject* root = m_Roots[i].Get()) {
            root->SetActive(i == layout);
        }
    }
    if (eng::GuiSprite* icon = m_HeroIcon[layout].Get()) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        const NRowRef<NCardData> card =
            data ? data->FindCardData(static_cast<std::uint32_t>(chat_info.master_card_index)) : nullptr;
        const auto atlas = card ? card->GetCardAtlas(false) : nullptr;
        icon->SetAtlasName(atlas ? atlas->path : std::string());
        icon->SetSpriteName(card ? card->GetCardSpriteName(false) : std::string());
    }
    if (eng::GuiLabel* nick = m_NickName[layout].Get()) {
        nick->SetText(ShownText(chat_info, chat_info.nick_name));
    }
    if (eng::GuiLabel* text = m_Chat[layout].Get()) {
        std::string shown = chat_info.chat;
        if (layout == 0 && IsAutoTrans) {
            if (!chat_info.google_trans_caht.empty()) {
                shown = chat_info.google_trans_caht;
            } else if (!chat_info.google_trans_error.empty()) {
                eng::Log::Warning(eng::TextFormat::Format("AutoTrans Failed : {0}", chat_info.google_trans_error));
            }
        }
        text->SetText(ShownText(chat_info, shown));
        if (eng::GuiSprite* balloon = m_Ballooon[layout].Get()) {
            const eng::Vector3 size =
                eng::GuiTools::CalculateRelativeWidgetBounds(text->Owner(), text->Owner()).Size();
            balloon->SetDimensions(static_cast<int>(size.x) + add_width, static_cast<int>(size.y) + add_height);
        }
    }
    if (eng::GuiLabel* time = m_Time[layout].Get()) {
        time->SetText(ShownText(chat_info, chat_info.chat_dt));
    }
    for (eng::GuiTable* table : {m_ChatTable[layout].Get(), m_TotalTable[layout].Get()}) {
        if (table) {
            table->Reposition();
        }
    }
}

void NChatMessengerFormGui::OnClick_ToggleTrans() {
    IsAutoTrans = !IsAutoTrans;
    RefreshGui();
}

void NChatMessengerFormGui::OnClick_UserInfo() {
    if (!m_HasInfo || BattleRunning() || !sm_OpenUserInfo) {
        return;
    }
    std::uint64_t seq = 0;
    const std::string& text = chat_info.seq;
    // A sender that is not a number is nobody the info dialog could show.
    if (!text.empty()) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seq);
        if (error != std::errc() || end != text.data() + text.size()) {
            return;
        }
    }
    sm_OpenUserInfo(seq, chat_info.nick_name);
}
