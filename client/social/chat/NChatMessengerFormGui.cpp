/*
 * Draws a chat line in one of two mirrored layouts, index 0 for others' lines and index 1 for the
 * player's own, and builds the row template that holds both. UpdateGui stores the line and
 * RefreshGui draws from the stored copy, so the translate button can redraw without new data. The
 * build functions fill the same indexed members that RefreshGui reads.
 */
#include "client/social/chat/NChatMessengerFormGui.h"

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/NChatManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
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
    // The translate button also leads here, and its row may not hold a line yet.
    if (!m_HasInfo) {
        return;
    }
    if (eng::SceneObject* trans = m_TransObj.Get(); trans && trans->ActiveSelf()) {
        trans->SetActive(false);
    }
    if (eng::GuiToggle* toggle = m_TransToggle.Get()) {
        toggle->Set(IsAutoTrans);
    }
    // This index picks the root to show and the widgets to fill below. The other layout is only
    // hidden and keeps its old contents until a line of its kind arrives.
    const std::size_t layout = NChatManager::IsMyChat(chat_info) ? 1 : 0;
    for (std::size_t i = 0; i < m_Roots.size(); ++i) {
        if (eng::SceneObject* root = m_Roots[i].Get()) {
            root->SetActive(i == layout);
        }
    }
    if (eng::GuiSprite* icon = m_HeroIcon[layout].Get()) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        // An unknown card, or one without an atlas, gives empty names, so a reused row does not go
        // on showing the previous sender's icon.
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
        // A translation replaces the text only when one has arrived. With an error instead, the
        // original stays and the error is logged; with neither, the original stays without a word.
        if (layout == 0 && IsAutoTrans) {
            if (!chat_info.google_trans_caht.empty()) {
                shown = chat_info.google_trans_caht;
            } else if (!chat_info.google_trans_error.empty()) {
                eng::Log::Warning(eng::TextFormat::Format("AutoTrans Failed : {0}", chat_info.google_trans_error));
            }
        }
        // A translation goes through ShownText like the original, since it still carries what a
        // player wrote.
        text->SetText(ShownText(chat_info, shown));
        // The balloon is sized after the text is set, or it would fit the previous line. A text
        // measured at 180.6 by 20 gives 180 + add_width by 20 + add_height, as the cast drops the
        // fraction.
        if (eng::GuiSprite* balloon = m_Ballooon[layout].Get()) {
            // Rows are filled before their group shows them: the text is measured shown or not.
            const eng::Vector3 size =
                eng::GuiTools::CalculateRelativeWidgetBounds(text->Owner(), text->Owner(), true).Size();
            balloon->SetDimensions(static_cast<int>(size.x) + add_width, static_cast<int>(size.y) + add_height);
        }
    }
    if (eng::GuiLabel* time = m_Time[layout].Get()) {
        time->SetText(ShownText(chat_info, chat_info.chat_dt));
    }
    // The tables are laid out last, once text and balloon have their new sizes; either table may
    // be absent.
    for (eng::GuiTable* table : {m_ChatTable[layout].Get(), m_TotalTable[layout].Get()}) {
        if (table) {
            table->Reposition();
        }
    }
}

// The choice belongs to the row and lasts until the group fills the row with another line.
void NChatMessengerFormGui::OnClick_ToggleTrans() {
    IsAutoTrans = !IsAutoTrans;
    RefreshGui();
}

void NChatMessengerFormGui::OnClick_UserInfo() {
    if (!m_HasInfo || BattleRunning() || !sm_OpenUserInfo) {
        return;
    }
    // An empty sender skips the parsing and opens the dialog with number 0 and the nickname.
    std::uint64_t seq = 0;
    const std::string& text = chat_info.seq;
    // A sender that is not a number is nobody the info dialog could show.
    if (!text.empty()) {
        // The whole text must be a number that fits 64 bits: "123" passes as 123, while "12a"
        // stops at the "a" before the end and is refused.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seq);
        if (error != std::errc() || end != text.data() + text.size()) {
            return;
        }
    }
    sm_OpenUserInfo(seq, chat_info.nick_name);
}

namespace {

// One layout of the row: side -1 stands on the left (others' lines), 1 on the right (the player's own).
void BuildLayout(eng::SceneObject& row, NChatMessengerFormGui& form, std::size_t at, const char* name, float side) {
    eng::SceneObject* root = NMessageBoxSlots::AddChild(row, name, 0.0f, 0.0f);
    form.m_Roots[at] = eng::Ref<eng::SceneObject>(root);
    auto* icon = NMessageBoxSlots::AddChild(*root, "HeroIcon", 250.0f * side, 0.0f)->AddComponent<eng::GuiSprite>();
    icon->SetDimensions(32, 32);
    form.m_HeroIcon[at] = eng::Ref<eng::GuiSprite>(icon);
    eng::GuiLabel* nick = NMessageBoxSlots::AddLabelAt(*root, "NickName", 170.0f * side, 0.0f, 120);
    nick->SetCollider(true);
    // The click handler is given by name, so renaming the method means changing this text too.
    nick->Owner().AddComponent<eng::GuiButton>()->onClick.emplace_back(&form, "OnClick_UserInfo");
    form.m_NickName[at] = eng::Ref<eng::GuiLabel>(nick);
    eng::SceneObject* talk = NMessageBoxSlots::AddChild(*root, "Talk", 0.0f, 0.0f);
    auto* table = talk->AddComponent<eng::GuiTable>();
    table->SetHideInactive(true);
    form.m_ChatTable[at] = eng::Ref<eng::GuiTable>(table);
    auto* balloon = NMessageBoxSlots::AddChild(*talk, "Balloon", 0.0f, 0.0f)->AddComponent<eng::GuiSprite>();
    balloon->SetDepth(0);
    form.m_Ballooon[at] = eng::Ref<eng::GuiSprite>(balloon);
    eng::GuiLabel* text = NMessageBoxSlots::AddLabelAt(*talk, "Chat", 0.0f, 0.0f, 0);
    // The label grows with its text, which lets RefreshGui size the balloon from the label's
    // bounds.
    text->SetOverflowMethod(eng::GuiLabel::Overflow::ResizeFreely);
    form.m_Chat[at] = eng::Ref<eng::GuiLabel>(text);
    // The minus puts the time on the side opposite the icon: for others' lines the icon stands at
    // -250 and the time at 200, for the player's own at 250 and -200.
    form.m_Time[at] = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*root, "Time", -200.0f * side, 0.0f, 100));
}

// Only others' lines can be translated: the switch stands on their layout. It shows the row's choice; the row
// decides it.
void BuildTranslation(NChatMessengerFormGui& form) {
    eng::SceneObject* others = form.m_Roots[0].Get();
    auto* button = NMessageBoxSlots::AddButton(*others, "Btn_Trans", -120.0f, 0.0f, &form, "OnClick_ToggleTrans",
                                               "Label_Chat_Translate");
    auto* toggle = button->Owner().AddComponent<eng::GuiToggle>();
    toggle->SetIsEnabled(false);
    form.m_TransToggle = eng::Ref<eng::GuiToggle>(toggle);
    // The mark of a translation under way, which every refresh ends.
    form.m_TransObj = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(*others, "Translating", -120.0f, 0.0f));
}

}  // namespace

void NChatMessengerFormGui::RegisterTemplate() {
    NObjectTemplate::Register(kRowPath, "UI", [](eng::SceneObject& row) {
        row.AddComponent<eng::GuiWidget>()->SetDimensions(560, 36);
        auto* form = row.AddComponent<NChatMessengerFormGui>();
        BuildLayout(row, *form, 0, "Other", -1.0f);
        BuildLayout(row, *form, 1, "Mine", 1.0f);
        // This has to follow the building of layout 0, because it hangs the button and the mark on
        // that layout's root without testing for null.
        BuildTranslation(*form);
    });
}
