/*
 * Shows one tab of the post store as a list of rows and turns the buttons into requests to that
 * store. UpdateGui reads the store and redraws the list; the UpdateGuiBy methods only decide
 * whether to call it, so the store must have changed before they run. Selling card posts is a
 * chain: StartHeroPostSell checks what is left and starts HeroPostSellCo, which sends one batch,
 * and a further call of StartHeroPostSell goes on with the next. m_HeroSelling marks a running
 * sale and keeps the buttons from starting another.
 */
#include "client/social/post/NPostBoxGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/model/social/NPostRules.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/post/NPostObjectGui.h"
#include "client/social/post/NPostSendSelect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

using Restriction = NConstantsCS::Restriction;

// Gifts are whatever is neither letter nor card, lottery posts included, so a new post group lands
// on the gift tab without a change here.
bool OnTab(const NPostInstance& post, NPostBoxGui::NPOST_TAB_GROUP tab) {
    switch (tab) {
        case NPostBoxGui::NPOST_TAB_GROUP::GIFT:
            return post.Group() != POST_GROUP::LETTER && post.Group() != POST_GROUP::CARD;
        case NPostBoxGui::NPOST_TAB_GROUP::LETTER:
            return post.IsLetter();
        case NPostBoxGui::NPOST_TAB_GROUP::CARD:
            return post.Group() == POST_GROUP::CARD;
    }
    return false;
}

// At most that many guids in the store's own order, which is oldest first, the reverse of the list
// on screen. A limit of 0 gives none, since the size is checked before each push.
std::vector<std::uint64_t> CardGuids(const NPostInven& inven, std::size_t most) {
    std::vector<std::uint64_t> guids;
    for (const auto& [guid, post] : inven.m_PostCardInstDic) {
        if (guids.size() == most) {
            break;
        }
        guids.push_back(guid);
    }
    return guids;
}

}  // namespace

void NPostBoxGui::Awake() {
    sm_NPostBoxGui = eng::Ref<NPostBoxGui>(this);
}

void NPostBoxGui::Start() {
    NGuiBase::Start();
    m_Tab = TRY_GROUP;
    // A tab asked for through the session is used once: the request is cleared here, so the next
    // box opens on TRY_GROUP again. The clamp keeps the cast within the enum, so -1 opens gifts
    // and 5 opens cards.
    if (NSession* session = NSession::Existing(); session && session->CheckPost()) {
        m_Tab = static_cast<NPOST_TAB_GROUP>(std::clamp(session->GetPostTab(), 0, 2));
        session->SetOpnePost(false, -1);
    }
    UpdateGuiBySession();
    if (NPostInven* inven = NPostInven::sm_Instance.Get()) {
        inven->Request_GetPostList(false);
        inven->Request_GetPostCardList(false);
    }
}

void NPostBoxGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer box may have registered itself in Awake before this one is destroyed; its entry must
    // stay.
    if (sm_NPostBoxGui.Get() == this) {
        sm_NPostBoxGui.Reset();
    }
}

void NPostBoxGui::UpdateGui() {
    // Rows are kept and filled again: a box of hundreds of posts redraws without building its rows anew.
    // A row still in use stays shown (hiding and showing it again walks all its widgets twice); the
    // surplus waits hidden in the pool, and a longer list takes from the pool before it makes rows.
    std::vector<std::shared_ptr<NPostInstance>> shown;
    NPostInven* inven = NPostInven::sm_Instance.Get();
    eng::SceneObject* grid = m_PostGrid.Get();
    if (inven && grid) {
        const auto& dic = m_Tab == NPOST_TAB_GROUP::CARD ? inven->m_PostCardInstDic : inven->m_PostInstDic;
        // Newest first, as the server numbers them.
        for (auto it = dic.rbegin(); it != dic.rend(); ++it) {
            if (OnTab(*it->second, m_Tab)) {
                shown.push_back(it->second);
            }
        }
        if (m_SortFirst) {
            // Stable, so both parts stay newest first. The choice is not cleared by a redraw and
            // holds on every tab.
            std::stable_partition(
                shown.begin(), shown.end(), [this](const std::shared_ptr<NPostInstance>& post) {
                    return post->m_PostAttachItem && post->m_PostAttachItem->GetItemType() == *m_SortFirst;
                });
        }
    }
    std::vector<eng::Ref<NPostObjectGui>> rows;
    rows.reserve(shown.size());
    // kept and pooled count the old entries passed over, dead references included, not the rows
    // reused.
    std::size_t kept = 0;
    std::size_t pooled = 0;
    for (const std::shared_ptr<NPostInstance>& post : shown) {
        const std::size_t index = rows.size();
        NPostObjectGui* row = nullptr;
        while (!row && kept < m_Rows.size()) {
            row = m_Rows[kept++].Get();
        }
        if (row) {
            // A row that keeps its place keeps its name and position.
            if (kept - 1 != index) {
                // A destroyed row shifts those after it: of rows A, dead, C the second post gets C
                // with kept at 3, and as 2 differs from index 1, C is placed again.
                NPostObjectGui::Place(*row, index);
            }
            if (!row->Owner().ActiveSelf()) {
                row->Owner().SetActive(true);
            }
        } else {
            while (!row && pooled < m_Pool.size()) {
                row = m_Pool[pooled++].Get();
            }
            if (row) {
                row->Owner().SetActive(true);
                NPostObjectGui::Place(*row, index);
            } else {
                row = NPostObjectGui::Create(*grid, index);
            }
        }
        row->SetPost(post);
        rows.emplace_back(row);
    }
    m_Pool.erase(m_Pool.begin(), m_Pool.begin() + static_cast<std::ptrdiff_t>(pooled));
    // The surplus goes to the pool's front in its order, so the pool stays in the order of the rows' names:
    // a longer list takes the hidden rows named after its next places, and no hidden row keeps the name of a
    // shown one (a path finds the first child of a name, shown or not).
    std::vector<eng::Ref<NPostObjectGui>> surplus;
    // Live rows are left over only when the list got shorter. From five rows to three, the fourth
    // and fifth go to the pool, and the next list of five takes them back in that order.
    for (; kept < m_Rows.size(); ++kept) {
        if (NPostObjectGui* object = m_Rows[kept].Get()) {
            object->Owner().SetActive(false);
            surplus.push_back(m_Rows[kept]);
        }
    }
    m_Pool.insert(m_Pool.begin(), surplus.begin(), surplus.end());
    m_Rows = std::move(rows);
    if (eng::GuiLabel* empty = m_TxEmpty.Get()) {
        empty->SetText(m_Rows.empty() ? NUtil::Localize("Label_Post_Empty") : "");
    }
    m_InitPost = true;
    Update_PostCount();
}

void NPostBoxGui::UpdateGuiBySession() {
    UpdateGui();
}

// The guids are not used: the list is drawn from the store, which must have dropped the posts
// already.
void NPostBoxGui::UpdateGuiByRemove(const std::vector<std::uint64_t>&) {
    UpdateGui();
}

// Letters are listed on the letter tab alone, so the rows of the other tabs need no redraw.
void NPostBoxGui::UpdateGuiByRemoveForLetter(const std::vector<std::uint64_t>&) {
    if (m_Tab == NPOST_TAB_GROUP::LETTER) {
        UpdateGui();
    }
}

void NPostBoxGui::UpdateGuiByRead(const std::vector<std::uint64_t>&) {
    if (m_Tab == NPOST_TAB_GROUP::LETTER) {
        UpdateGui();
    }
}

void NPostBoxGui::Update_PostCount() {
    eng::GuiLabel* label = m_TxPostCount.Get();
    NPostInven* inven = NPostInven::sm_Instance.Get();
    if (!label || !inven) {
        return;
    }
    const std::size_t held = m_Tab == NPOST_TAB_GROUP::CARD ? inven->CardPostCount() : inven->PostCount();
    std::uint32_t server = 0;
    if (m_Tab == NPOST_TAB_GROUP::CARD) {
        server = inven->NetPostCount(POST_GROUP::CARD);
    } else {
        // Adds up each group numbered below CARD, so CARD must stay the last group for the sum to
        // cover the others. The gift and letter tabs therefore show the same total.
        for (int group = 0; group < static_cast<int>(POST_GROUP::CARD); ++group) {
            server += inven->NetPostCount(static_cast<POST_GROUP>(group));
        }
    }
    // The right-hand number never falls below the left: 30 held and 120 on the server give 30/120,
    // 30 held and 25 on the server give 30/30.
    label->SetText(eng::TextFormat::Format("{0}/{1}", held, std::max<std::size_t>(held, server)));
}

void NPostBoxGui::Next_PostReq() {
    NPostInven* inven = NPostInven::sm_Instance.Get();
    if (inven && NPostRules::HasRoom(inven->PostCount(), 0)) {
        inven->Request_GetPostList(true);
    }
}

void NPostBoxGui::Next_PostCardReq(bool bShowMessage) {
    NPostInven* inven = NPostInven::sm_Instance.Get();
    if (!inven) {
        return;
    }
    if (inven->CardPostCount() < Restriction::PostCardShowMaxCnt) {
        inven->Request_GetPostCardList(true);
    } else if (bShowMessage) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Post_Need_CardCleanUp"), nullptr, "");
    }
}

void NPostBoxGui::StartHeroPostSell() {
    NPostInven* inven = NPostInven::sm_Instance.Get();
    if (!inven) {
        return;
    }
    // A sale by grade sends the matched posts still held; the plain sale every card post.
    std::erase_if(m_GradeSellPosts, [inven](std::uint64_t guid) { return !inven->FindCardPostInst(guid); });
    // An empty guid list means either a plain sale or a sale by grade that has run out; the kept
    // grades tell them apart. Without this check a finished grade sale would go on to sell every
    // card post.
    if (m_GradeSellPosts.empty() && m_GradeFilter.bGrades.size() > 0) {
        m_GradeFilter = {};
        m_HeroSelling = false;
        UpdateGui();
        return;
    }
    if (inven->m_PostCardInstDic.empty()) {
        m_HeroSelling = false;
        // The server may hold more card posts than the last page listed.
        if (inven->NetPostCount(POST_GROUP::CARD) > 0) {
            Next_PostCardReq(false);
        } else {
            UpdateGui();
        }
        return;
    }
    // Raised before the task starts, so presses during its one-second wait are ignored.
    m_HeroSelling = true;
    StartTask(HeroPostSellCo(), "HeroPostSellCo");
}

// After a batch went out the wait popup stays open and m_HeroSelling stays set; only the paths
// that send nothing drop them here.
eng::Task NPostBoxGui::HeroPostSellCo() {
    NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    co_await eng::RealSeconds{1.0f};
    // Looked up after the wait, since either may have gone during that second.
    NPostInven* inven = NPostInven::sm_Instance.Get();
    NSession* session = NSession::Existing();
    if (!inven || !session) {
        NPopupMessageBoxScreenCover::ClosePopupMessageBox();
        m_HeroSelling = false;
        co_return;
    }
    std::vector<std::uint64_t> batch;
    if (m_GradeSellPosts.empty()) {
        batch = CardGuids(*inven, Restriction::HeroSellCount);
    } else {
        // The sent guids stay in m_GradeSellPosts; StartHeroPostSell removes those the store no
        // longer holds. If HeroSellCount were 10, 25 matches would go out as 10, 10 and 5, and the
        // fourth call would end the sale.
        const std::size_t count = std::min<std::size_t>(m_GradeSellPosts.size(), Restriction::HeroSellCount);
        batch.assign(m_GradeSellPosts.begin(), m_GradeSellPosts.begin() + static_cast<std::ptrdiff_t>(count));
    }
    if (!inven->SendPacket_SellPost(batch, true)) {
        // Nothing of the batch is held any more: the loop ends here.
        NPopupMessageBoxScreenCover::ClosePopupMessageBox();
        m_HeroSelling = false;
    }
}

// The guids are collected now but sold only after the yes; posts that go in between are dropped by
// StartHeroPostSell.
void NPostBoxGui::HeroGradeSelect(const std::vector<bool>& bGrades, bool bReinforceHero, bool bUseEnhantHero,
                                  bool bCoreHero, bool bSuccessor) {
    m_GradeFilter = {bGrades, bReinforceHero, bUseEnhantHero, bCoreHero, bSuccessor};
    m_GradeSellPosts.clear();
    if (NPostInven* inven = NPostInven::sm_Instance.Get()) {
        for (const auto& [guid, post] : inven->m_PostCardInstDic) {
            if (post && post->m_PostAttachCard && m_GradeFilter.Matches(*post->m_PostAttachCard)) {
                m_GradeSellPosts.push_back(guid);
            }
        }
    }
    if (m_GradeSellPosts.empty()) {
        // Left set, the grades would make the next StartHeroPostSell take itself for a finished
        // grade sale and stop.
        m_GradeFilter = {};
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Post_Sell_Hero_NotExist"), nullptr, "");
        return;
    }
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Post_Sell_Hero_Ask"), this, "StartHeroGradePostSell",
                                  nullptr, "");
}

void NPostBoxGui::StartHeroGradePostSell() {
    // A yes given while a sale is running must not start a second task beside it.
    if (!m_HeroSelling) {
        StartHeroPostSell();
    }
}

void NPostBoxGui::Tutorial_Sort(NItemType sort_first) {
    m_SortFirst = sort_first;
    UpdateGui();
}

void NPostBoxGui::SelectTab(NPOST_TAB_GROUP tab) {
    m_Tab = tab;
    UpdateGui();
}

void NPostBoxGui::OnClick_TakeAll() {
    NPostInven* inven = NPostInven::sm_Instance.Get();
    NSession* session = NSession::Existing();
    if (!inven || !session) {
        return;
    }
    if (m_Tab == NPOST_TAB_GROUP::CARD) {
        // Card posts have their own request; gifts and letters share the other one, whose flag
        // tells which of the two it carries.
        inven->SendPacket_TakePostHero(CardGuids(*inven, inven->CardPostCount()), true);
        return;
    }
    // Lottery posts are opened one by one; the rest are taken together.
    std::vector<std::uint64_t> guids;
    for (const auto& [guid, post] : inven->m_PostInstDic) {
        if (OnTab(*post, m_Tab) && post->Group() != POST_GROUP::LOTTERY) {
            guids.push_back(guid);
        }
    }
    inven->SendPacket_TakePost(guids, m_Tab == NPOST_TAB_GROUP::LETTER);
}

void NPostBoxGui::OnClick_Write() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NPostSendSelect::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPostBoxGui::OnClick_SellAll() {
    if (!m_HeroSelling) {
        StartHeroPostSell();
    }
}

void NPostBoxGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NPostBoxGui>();
        NMessageBoxSlots::BuildFrame(root, *box, 1000, 640);
        // The grid starts empty; UpdateGui makes the rows as they are needed.
        box->m_PostGrid = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("PostGrid", &root));
        box->m_TxPostCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPostCount", 260.0f));
        box->m_TxEmpty = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEmpty", 0.0f));
        // Buttons reach the box by operation name, so renaming a handler means changing it here
        // and in ENG_OPERATIONS.
        NMessageBoxSlots::AddButton(root, "Tab_Post", -300.0f, 280.0f, box, "OnClick_TabPost",
                                    "Label_Post_Tab_Post");
        NMessageBoxSlots::AddButton(root, "Tab_Letter", -120.0f, 280.0f, box, "OnClick_TabLetter",
                                    "Label_Post_Tab_Letter");
        NMessageBoxSlots::AddButton(root, "Tab_Card", 60.0f, 280.0f, box, "OnClick_TabCard",
                                    "Label_Post_Tab_Card");
        NMessageBoxSlots::AddButton(root, "Btn_TakeAll", -200.0f, -280.0f, box, "OnClick_TakeAll",
                                    "Label_Post_TakeAll");
        NMessageBoxSlots::AddButton(root, "Btn_SellAll", 0.0f, -280.0f, box, "OnClick_SellAll",
                                    "Label_Post_SellAll");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 200.0f, -280.0f, box, "OnClick_Close", "Tag_Close");
        NMessageBoxSlots::AddButton(root, "Btn_Write", 400.0f, -280.0f, box, "OnClick_Write",
                                    "Label_Post_Write");
    });
}
