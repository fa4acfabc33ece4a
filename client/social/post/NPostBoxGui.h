#pragma once

#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NHeroGradeFilter.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

class NPostObjectGui;

// The post box: its tabs of gifts, letters and hero cards, each a list of post rows with a take button,
// the take-all and sell-all buttons and the server's counts. Everything it shows comes from the post store;
// every change is a request.
class NPostBoxGui : public NGuiBase {
    ENG_CLASS(NPostBoxGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/post/NPostBoxPrefab.prefab";

    // The tabs.
    enum class NPOST_TAB_GROUP : std::int32_t { GIFT = 0, LETTER = 1, CARD = 2 };
    // The tab a box opens on (a tab the session asks for wins).
    static inline NPOST_TAB_GROUP TRY_GROUP = NPOST_TAB_GROUP::GIFT;

    static inline eng::Ref<NPostBoxGui> sm_NPostBoxGui;

    NPOST_TAB_GROUP m_Tab = NPOST_TAB_GROUP::GIFT;
    // The list has been drawn once.
    bool m_InitPost = false;
    eng::Ref<eng::SceneObject> m_PostGrid;
    eng::Ref<eng::GuiLabel> m_TxPostCount;
    eng::Ref<eng::GuiLabel> m_TxEmpty;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The list of the current tab afresh.
    void UpdateGui();
    // The whole box afresh.
    void UpdateGuiBySession();
    void UpdateGuiByRemove(const std::vector<std::uint64_t>& guids);
    void UpdateGuiByRemoveForLetter(const std::vector<std::uint64_t>& guids);
    void UpdateGuiByRead(const std::vector<std::uint64_t>& guids);
    void Update_PostCount();
    // The next page of ordinary posts while the box holds fewer than its most.
    void Next_PostReq();
    // The next page of card posts while the box holds fewer than its most; otherwise, when asked, says that
    // the card posts must be cleaned up first.
    void Next_PostCardReq(bool bShowMessage);
    // Sends the next batch of card posts for sale after a second behind the wait popup; when none is left,
    // asks for the next card page or redraws.
    void StartHeroPostSell();
    bool IsHeroPostSelling() const { return m_HeroSelling; }
    // The grade selection's answer for the card posts: keeps the grades and options, and asks whether to
    // sell the matching card posts ("Post_Sell_Hero_Ask", yes sells them in batches) or says that none
    // match ("Post_Sell_Hero_NotExist").
    void HeroGradeSelect(const std::vector<bool>& bGrades, bool bReinforceHero, bool bUseEnhantHero,
                         bool bCoreHero, bool bSuccessor);
    // The yes of the grade sale's question.
    void StartHeroGradePostSell();
    // The card posts a sale by grade still has to send, in order.
    const std::vector<std::uint64_t>& GradeSellPosts() const { return m_GradeSellPosts; }
    // Lists the posts carrying an item of that type first (a tutorial points at one), each part newest first.
    void Tutorial_Sort(NItemType sort_first);

    void SelectTab(NPOST_TAB_GROUP tab);
    void OnClick_TabPost() { SelectTab(NPOST_TAB_GROUP::GIFT); }
    void OnClick_TabLetter() { SelectTab(NPOST_TAB_GROUP::LETTER); }
    void OnClick_TabCard() { SelectTab(NPOST_TAB_GROUP::CARD); }
    // Takes every post of the tab (the card tab: every card post).
    void OnClick_TakeAll();
    // Sells every card post, a batch at a time.
    void OnClick_SellAll();
    // Opens the mail recipient selection, from which a letter is written.
    void OnClick_Write();

    const std::vector<eng::Ref<NPostObjectGui>>& Rows() const { return m_Rows; }

    static void RegisterTemplate();

private:
    eng::Task HeroPostSellCo();

    // The rows shown, in order, and the rows kept hidden for the next redraw.
    std::vector<eng::Ref<NPostObjectGui>> m_Rows;
    std::vector<eng::Ref<NPostObjectGui>> m_Pool;
    bool m_HeroSelling = false;
    // The grade sale's choice and the card posts it matched; empty outside a sale by grade, which then sells
    // every card post.
    NHeroGradeFilter m_GradeFilter;
    std::vector<std::uint64_t> m_GradeSellPosts;
    std::optional<NItemType> m_SortFirst;
};

ENG_OPERATIONS(NPostBoxGui, ENG_OP(OnClick_TabPost), ENG_OP(OnClick_TabLetter), ENG_OP(OnClick_TabCard),
               ENG_OP(OnClick_TakeAll), ENG_OP(OnClick_SellAll), ENG_OP(OnClick_Write), ENG_OP(UpdateGui),
               ENG_OP(StartHeroGradePostSell))
