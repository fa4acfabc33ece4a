/*
 * Draws the four friend lists as reusable rows and turns the screen's buttons into session tasks
 * or dialogs. RegisterTemplate stores the builder that makes the grids, marks and input field;
 * Awake then publishes the instance and Start draws the lists. The data comes from NFriendInven:
 * UpdaeFriendList lays a list out over its rows, while UpdaeFriendInfo repaints the rows that hold
 * one entry. Grids, rows and update times sit in arrays that share one index, computed by Slot.
 * The handlers look up the session, store or manager at the moment of the click and skip the
 * action when the one they need is absent.
 */
#include "client/social/friends/NSceneFriendRootGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/model/social/NFriendInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/friends/NFriendInfoBaseGui.h"
#include "client/social/friends/NFriendManager.h"
#include "client/social/friends/NPanelSelfIntroductionDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"

void NSceneFriendRootGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneFriendRootGui>(this);
}

void NSceneFriendRootGui::Start() {
    NGuiBase::Start();
    // The RequestRecv pass also sets the new-request marks, so they need no call of their own
    // here.
    for (FriendListType type : {FriendListType::GameFriend, FriendListType::RequestRecv,
                                FriendListType::RequestSend, FriendListType::Recommend}) {
        UpdaeFriendList(type);
    }
}

void NSceneFriendRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Only the screen that is still published clears the pointer: if a newer one has already run
    // Awake, an unconditional reset would drop that live screen.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The enum value serves as the array index. A value outside 0 to 3 falls back to slot 0, which
// keeps the four-element arrays in bounds; a negative one would convert to a huge unsigned number
// and so also lands on 0.
std::size_t NSceneFriendRootGui::Slot(FriendListType type) {
    const auto slot = static_cast<std::size_t>(type);
    return slot < 4 ? slot : 0;
}

const std::vector<NFriendInfoBaseGui*>& NSceneFriendRootGui::Rows(FriendListType type) const {
    return m_Rows[Slot(type)];
}

// Without a grid or a friend store the rows stay as they were. Otherwise the row count only grows:
// with 3 rows and 5 entries, rows 3 and 4 are created; if the list later shrinks to 2, rows 0 and
// 1 are refilled and rows 2 to 4 are hidden.
void NSceneFriendRootGui::UpdaeFriendList(FriendListType type) {
    const std::size_t slot = Slot(type);
    eng::SceneObject* grid = m_ListGrids[slot].Get();
    const NFriendInven* friends = NFriendInven::sm_Instance.Get();
    if (grid && friends) {
        const NFriendInven::FriendList& list = friends->List(type);
        std::vector<NFriendInfoBaseGui*>& rows = m_Rows[slot];
        // Rows are kept: a redraw fills them again, the ones past the list wait hidden.
        while (rows.size() < list.size()) {
            // The size before the push is the new row's own index, so the first row gets 0.
            rows.push_back(NFriendInfoBaseGui::Create(*grid, type, rows.size()));
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool shown = i < list.size();
            rows[i]->Owner().SetActive(shown);
            if (shown) {
                rows[i]->SetFriend(type, list[i]);
            }
        }
    }
    // Outside the block above on purpose of order: the marks follow the store even when this list
    // has no grid to draw in.
    if (type == FriendListType::RequestRecv) {
        UpdateNewmark();
    }
}

void NSceneFriendRootGui::UpdaeFriendInfo(FriendListType type,
                                          const std::shared_ptr<NFriendInstance>& entry) {
    for (NFriendInfoBaseGui* row : m_Rows[Slot(type)]) {
        // Compares the shared pointers, not the players: a separate copy with equal contents
        // matches no row. The loop does not stop at a hit, so each row holding the entry is
        // repainted.
        if (row->Friend() == entry) {
            row->UpdateGui();
        }
    }
}

void NSceneFriendRootGui::UpdateNewmark() {
    const NFriendInven* friends = NFriendInven::sm_Instance.Get();
    // The dictionary of received requests decides, not the drawn rows; with no friend store the
    // marks are hidden.
    const bool waiting = friends && !friends->m_RequestRecvFriendDictionary.empty();
    for (const eng::Ref<eng::SceneObject>& mark : m_NewMarks) {
        if (eng::SceneObject* object = mark.Get()) {
            object->SetActive(waiting);
        }
    }
}

void NSceneFriendRootGui::ResetLastUpdateTime(FriendListType type) {
    // Server time, so a reader of LastUpdateTime has to compare it with NSession::ServerNow()
    // rather than the device clock.
    m_LastUpdateTime[Slot(type)] = NSession::ServerNow();
}

eng::DateTime NSceneFriendRootGui::LastUpdateTime(FriendListType type) const {
    return m_LastUpdateTime[Slot(type)];
}

void NSceneFriendRootGui::OnClick_FriendSearch() {
    // A missing input field counts as empty text and so ends in the same refusal box as an empty
    // one.
    SearchFriend(m_InputSearch ? m_InputSearch->Value() : std::string());
}

void NSceneFriendRootGui::SearchFriend(const std::string& text) {
    if (text.empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("UserSeq_Err"),
                                      nullptr, "");
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_FriendSearch(text));
    }
}

// The store and the session are checked first, so without either no box appears at all. The
// refusal comes before the waiting cover, which is therefore raised only when a request really
// starts.
void NSceneFriendRootGui::OnClick_AllSendHonor() {
    const NFriendInven* friends = NFriendInven::sm_Instance.Get();
    NSession* session = NSession::Existing();
    if (!friends || !session) {
        return;
    }
    if (!friends->HasHonorReadyFriend()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Friend_NoFriendToHonor"), nullptr, "");
        return;
    }
    NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    session->StartTask(session->Process_FriendAllSendHonor());
}

void NSceneFriendRootGui::OnClick_SelfIntroduction() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NPanelSelfIntroductionDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneFriendRootGui::OnClick_Back() {
    if (NFriendManager* manager = NFriendManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneFriendRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneFriendRootGui>();
        // Two lists a row, so that every row's buttons stay on the screen.
        const float columns[] = {-320.0f, 320.0f, -320.0f, 320.0f};
        // Both tables are indexed by slot: slot 2 gets (-320, -50) and so sits right below slot 0
        // at (-320, 200).
        const float tops[] = {200.0f, 200.0f, -50.0f, -50.0f};
        for (FriendListType type : {FriendListType::GameFriend, FriendListType::RequestRecv,
                                    FriendListType::RequestSend, FriendListType::Recommend}) {
            const std::size_t slot = Slot(type);
            eng::SceneObject* grid = NMessageBoxSlots::AddChild(root, "List_" + eng::EnumToString(type),
                                                                columns[slot], tops[slot]);
            screen->m_ListGrids[slot] = eng::Ref<eng::SceneObject>(grid);
        }
        for (const char* name : {"New_RequestRecv", "New_Friend"}) {
            eng::SceneObject* mark = NMessageBoxSlots::AddChild(root, name, -150.0f, 200.0f);
            mark->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_new");
            // Hidden from the start; UpdateNewmark decides later whether requests are waiting.
            mark->SetActive(false);
            // The std::string makes this a comparison of text; two bare char pointers would
            // compare addresses. New_RequestRecv takes index 0 and New_Friend index 1.
            screen->m_NewMarks[name == std::string("New_RequestRecv") ? 0 : 1] =
                eng::Ref<eng::SceneObject>(mark);
        }
        eng::SceneObject* search = NMessageBoxSlots::AddChild(root, "InputSearch", 200.0f, 280.0f);
        auto* area = search->AddComponent<eng::GuiSprite>();
        area->SetDimensions(300, 60);
        area->SetCollider(true);
        screen->m_InputSearch = eng::Ref<eng::GuiInput>(search->AddComponent<eng::GuiInput>());
        // Buttons are tied to their handlers by name. These strings have to match the methods
        // listed in ENG_OPERATIONS in the header, so a rename must change both.
        NMessageBoxSlots::AddButton(root, "Btn_Search", 420.0f, 280.0f, screen, "OnClick_FriendSearch",
                                    "Label_Search");
        NMessageBoxSlots::AddButton(root, "Btn_AllHonor", -300.0f, -300.0f, screen, "OnClick_AllSendHonor",
                                    "Label_Friend_AllHonor");
        NMessageBoxSlots::AddButton(root, "Btn_SelfIntroduction", 0.0f, -300.0f, screen,
                                    "OnClick_SelfIntroduction", "Label_Friend_SelfIntroduction");
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_Back", "Tag_Back");
    });
}
