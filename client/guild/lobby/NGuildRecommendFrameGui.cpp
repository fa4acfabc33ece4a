/*
 * Lists guilds in one scroll view with two modes, told apart by m_RecommendVeiw: the recommended
 * guilds, or the single result of a search. The refresh and find clicks send requests and set the
 * mode; UpRecommendFrameGui rebuilds the rows from what NGuildInven holds. Update keeps the
 * refresh button and its countdown current, and AddParts builds the controls for a template that
 * carries the list.
 */
#include "client/guild/lobby/NGuildRecommendFrameGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/lobby/NGuildLobbyTemplates.h"
#include "client/guild/lobby/NGuildSRObjectGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

void NGuildRecommendFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NGuildRecommendFrameGui>(this);
}

void NGuildRecommendFrameGui::Start() {
    NAddScrollViewItem::Start();
    UpRecommendFrameGui();
}

void NGuildRecommendFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildRecommendFrameGui::AddRow(const NetGuildInfo& info) {
    eng::SceneObject* object = AddItem(mChildPrefab, false);
    if (NGuildSRObjectGui* row = object ? object->GetComponent<NGuildSRObjectGui>() : nullptr) {
        row->m_GuildInfo = info;
        row->UpdateGuildSRObjGui();
    }
}

void NGuildRecommendFrameGui::UpRecommendFrameGui() {
    // Hidden first and shown again only by the last branch below, so an old message does not stay
    // over new rows.
    if (eng::SceneObject* notFound = m_objNotFind.Get()) {
        notFound->SetActive(false);
    }
    UnActiveChild();
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (!guild) {
        return;
    }
    // In search mode a SearchInfo of 0 counts as nothing found, whatever the lookup returns. An
    // empty recommendation list simply gives no rows, without the not-found text.
    if (m_RecommendVeiw) {
        for (const NetGuildInfo& info : guild->Recommends()) {
            AddRow(info);
        }
    } else if (const NetGuildInfo* found = guild->Find_NetGuildInfo(guild->SearchInfo);
               found && guild->SearchInfo != 0) {
        AddRow(*found);
    } else if (eng::SceneObject* notFound = m_objNotFind.Get()) {
        notFound->SetActive(true);
    }
    ResetPosition();
}

eng::Task NGuildRecommendFrameGui::UpRecommendFrameGuiCo() {
    // Puts the rebuild off until the end of the current frame.
    co_await eng::EndOfFrame{};
    UpRecommendFrameGui();
}

void NGuildRecommendFrameGui::Update() {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    std::string text = NUtil::Localize("Label_RefreshPossible");
    bool enabled = true;
    // Recommendations marked dirty may be refreshed at once. Otherwise the button waits until one
    // minute after LastRecommendTime by the server's clock: last at 12:00:00 and now 12:00:45
    // leaves 15 seconds, shown as a countdown on a disabled button.
    if (guild && !guild->m_Dirty_Recommends) {
        const eng::TimeSpan left =
            guild->LastRecommendTime.Add(eng::TimeSpan::FromMinutes(1)) - NSession::ServerNow();
        if (left.Ticks() > 0) {
            text = eng::TextFormat::Format(NUtil::Localize("Label_RefreshPossibleTime"),
                                           NUtil::GetTimeString(left));
            enabled = false;
        }
    }
    if (eng::GuiLabel* label = m_TxReflashTime.Get()) {
        label->SetText(text);
    }
    if (eng::GuiButton* button = m_btnReflash.Get()) {
        button->SetIsEnabled(enabled);
    }
}

void NGuildRecommendFrameGui::OnClick_Reflash() {
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    // When the request is not made, the input and the mode stay as they are, so a search result is
    // not lost to a refused refresh.
    if (!guild || !guild->Request_GuildRecommendList()) {
        return;
    }
    if (eng::GuiInput* input = m_GuildFindInput.Get()) {
        input->SetValue("");
    }
    m_RecommendVeiw = true;
}

void NGuildRecommendFrameGui::OnClick_FindGuild() {
    eng::GuiInput* input = m_GuildFindInput.Get();
    if (!input) {
        return;
    }
    if (!input->Value().empty()) {
        if (NSession* session = NSession::Existing()) {
            session->StartTask(session->Process_GuildSearch(input->Value()));
        }
    }
    // The mode changes even when the text is empty and nothing was sent. The rows themselves stay
    // until the next UpRecommendFrameGui.
    m_RecommendVeiw = false;
}

void NGuildRecommendFrameGui::AddParts(eng::SceneObject& root, NGuildRecommendFrameGui& list) {
    NGuildLobbyTemplates::AddRows(root, list, NGuildSRObjectGui::kPath, 100.0f, 0.0f, 100.0f);
    list.m_btnReflash = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
        root, "Btn_Refresh", 420.0f, 250.0f, &list, "OnClick_Reflash", "Label_Refresh"));
    list.m_TxReflashTime =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxRefreshTime", 200.0f, 250.0f, 240));
    eng::SceneObject* search = NMessageBoxSlots::AddChild(root, "InputFind", -200.0f, 250.0f);
    auto* area = search->AddComponent<eng::GuiSprite>();
    area->SetDimensions(300, 60);
    area->SetCollider(true);
    list.m_GuildFindInput = eng::Ref<eng::GuiInput>(search->AddComponent<eng::GuiInput>());
    NMessageBoxSlots::AddButton(root, "Btn_Find", 0.0f, 250.0f, &list, "OnClick_FindGuild", "Label_Search");
    eng::SceneObject* notFound = NMessageBoxSlots::AddChild(root, "NotFind", 0.0f, 100.0f);
    // The label hangs under an object of its own, because UpRecommendFrameGui switches that object
    // on and off as a whole.
    NMessageBoxSlots::AddLabelAt(*notFound, "TxNotFind", 0.0f, 0.0f, 400)
        ->SetText(NUtil::Localize("Label_Guild_NotFind"));
    list.m_objNotFind = eng::Ref<eng::SceneObject>(notFound);
}
