#pragma once

#include "client/data/NCardClass.h"
#include "client/gui/NAddScrollViewItem.h"
#include "client/heroes/GameSort.h"
#include "client/heroes/NHeroDutyFilter.h"
#include "client/model/NTroopDic.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NCardInstance;
class NPlayer;
class NUpdateCardInstInfo;
namespace eng {
class GuiButton;
class GuiLabel;
class GuiPopupList;
class GuiToggle;
class GuiTweenAlpha;
class SceneObject;
}  // namespace eng

// The scrolling list of the player's own heroes that every hero-picking screen shows: filtered, split into
// five groups, each sorted by CardSort, optionally folded to one card per hero family, on pooled cards.
class NHeroDeckInvenGui : public NAddScrollViewItem {
    ENG_CLASS(NHeroDeckInvenGui, NAddScrollViewItem)
public:
    using SortType = GameSort::SortType;
    using CardList = NTroopDic::CardList;
    using CardPtr = NTroopDic::CardPtr;

    static inline eng::Ref<NHeroDeckInvenGui> sm_Instance;
    // The sort direction of every hero list (the last list's high-low toggle): true puts larger first.
    static inline bool m_IsLow = false;

    // Layout references; each may be absent.
    eng::Ref<eng::GuiLabel> m_lbEmptyMessage;
    eng::Ref<eng::GuiLabel> m_txTitle;
    eng::Ref<eng::GuiLabel> m_txHeroCounter;
    eng::Ref<eng::GuiLabel> m_txHeroCounterMax;
    eng::Ref<eng::GuiButton> m_BtnExtend;
    eng::Ref<eng::GuiPopupList> m_PopupSort;
    eng::Ref<eng::SceneObject> m_ToggleParent;
    eng::Ref<eng::GuiToggle> m_ToggleHighLow;
    std::optional<NObjectTemplate> m_HeroSellPrefab;
    std::optional<NObjectTemplate> m_HeroDecompositionPrefab;
    eng::Ref<eng::SceneObject> m_SellButton;
    eng::Ref<eng::SceneObject> m_DecompositionButton;
    eng::Ref<eng::SceneObject> m_spSelectBox;
    eng::Ref<NPlayer> m_ComparePlayerA;
    eng::Ref<NPlayer> m_ComparePlayerB;
    eng::Ref<eng::SceneObject> m_UICardOverlapOpenObj;
    eng::Ref<eng::SceneObject> m_UICardOverlapCloseObj;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlpha;

    // State.
    int m_ViewHeroCount = 0;
    std::string m_lastSelectGuid;
    std::vector<SortType> m_SortTypes;
    SortType m_SelectSort = SortType::None;
    std::vector<std::string> m_CardInvenSortName;
    bool m_bFirstNewTopSort = false;
    bool m_bFirstExpAmpTopSort = false;
    bool m_bFirstEnhanceAmpTopSort = false;
    bool m_ExceptionTroop = false;
    bool m_ExceptMasterCard = false;
    bool m_ExceptSendGuild = false;
    bool m_ExceptSendTraining = false;
    bool m_ExceptMercenary = false;
    bool m_ExceptLockCard = false;
    bool m_ExceptPeriod = false;
    bool m_ExceptEndPeriod = false;
    bool m_ExceptMaxGrade = false;
    bool m_ExceptionMaxLevel = false;
    int m_ExceptUnderLevel = 0;
    std::string m_ExceptCardGuid;
    std::vector<NCardClass> m_ExceptCardClass;
    std::vector<std::uint32_t> m_SelectCardIndexs;
    bool m_SelectGroupCheck = true;
    std::vector<int> m_SelectCardGroups;
    int m_SelectCardGrade = 0;
    int m_SelectCardEnhance = 0;
    bool m_bStageHeroUpdate = false;

    const std::string& EmptyMessage() const { return m_EmptyMessage; }
    void SetEmptyMessage(std::string text) { m_EmptyMessage = std::move(text); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Configuration, before a refresh.
    void SetPoupList(const std::vector<SortType>* sortTypes);
    void SetSortType(SortType type) { m_SelectSort = type; }
    void SetFirstNewTopSort(bool value) { m_bFirstNewTopSort = value; }
    void SetFirstExpAmpTopSort(bool value) { m_bFirstExpAmpTopSort = value; }
    void SetFirstEnhanceAmpTopSort(bool value) { m_bFirstEnhanceAmpTopSort = value; }
    void SetExceptionTroop(bool value) { m_ExceptionTroop = value; }
    void SetExceptMasterCard(bool value) { m_ExceptMasterCard = value; }
    // The five duty filters at once, as a duty screen names them.
    void SetDutyFilter(const NHeroDutyFilter& duties);
    void SetExceptSendGuild(bool value) { m_ExceptSendGuild = value; }
    void SetExceptSendTraining(bool value) { m_ExceptSendTraining = value; }
    void SetExceptLockCard(bool value) { m_ExceptLockCard = value; }
    void SetExceptPeriod(bool value) { m_ExceptPeriod = value; }
    void SetExceptEndPeriod(bool value) { m_ExceptEndPeriod = value; }
    void SetExceptMaxGrade(bool value) { m_ExceptMaxGrade = value; }
    void SetExceptionMaxLevel(bool value) { m_ExceptionMaxLevel = value; }
    void SetMercenary(bool value) { m_ExceptMercenary = value; }
    void SetExceptUnderLevel(int level) { m_ExceptUnderLevel = level; }
    void SetExceptCardClass(NCardClass cardClass);
    void SetExceptCardGuid(std::string guid);
    void SetSelectCardIndex(std::uint32_t cardIndex);
    void ClearSelectCardIndex() { m_SelectCardIndexs.clear(); }
    void SetSelectCardGroup(int cardGroup);
    void SetSelectCardGroup(const std::vector<int>& cardGroups);
    void ClearSelectCardGroup() { m_SelectCardGroups.clear(); }
    void SetGroupCheck(bool value) { m_SelectGroupCheck = value; }
    void SetSelectCardGrade(int grade) { m_SelectCardGrade = grade; }
    void SetSelectCardEnhance(int enhance) { m_SelectCardEnhance = enhance; }

    // Refresh: reloads the collection first while it is marked as not loaded.
    virtual void UpdateHeroDeckInven();
    virtual void UpdateHeroCounter();
    // The full rebuild (the argument is not used).
    virtual void UpdateHeroDeckInvenBySession(bool bRefresh);
    // A one-step task that refreshes once the tables exist.
    void UpdateGui();
    // Refreshes or adds the card of one hero.
    void UpdateHeroDeckInven(const std::shared_ptr<NCardInstance>& cardInst);
    void UpdateCharCardGui(std::string_view cardguid);
    void UpdateHeroDeckEmphasis();
    void UpdateHeroUnSelect();
    void SelectTargetCard(const NCardInstance* inst);
    void RemoveCard(const std::vector<std::uint64_t>& removeCardSeqList);
    void RemoveCard(std::uint64_t cardGuid);
    // A guid that is not a decimal number removes nothing.
    void RemoveCard(std::string_view cardGuid);

    // Lookups over the grid's cards (pooled ones too, except by array index); null when none matches.
    NUpdateCardInstInfo* FindCharCardGuiByArrayIndex(int index) const;
    NUpdateCardInstInfo* FindCharCardGui(std::uint64_t cardSeq) const;
    NUpdateCardInstInfo* FindCharCardGui(const NCardInstance* cardInst) const;
    NUpdateCardInstInfo* FindCharCardGuiByIndex(int cardIndex) const;
    NUpdateCardInstInfo* FindCharCardGuiByGuid(std::uint64_t guid) const;
    NUpdateCardInstInfo* FindCharCardGuiByGroup(int cardGroup) const;
    NUpdateCardInstInfo* FindCharCardGui(std::string_view cardguid) const;

    // The troop inventory's shared selection; none without one.
    const std::vector<std::uint64_t>* SelectedObjects() const;
    // Every owned hero the filters let through, in collection order; empty when none.
    CardList GetCardClassifyingList() const;
    // Owned heroes (unfiltered) of the family whose current grade is the one asked.
    int GetItemCount(int group, int grade) const;

    // The hero list's order: -1 when c1 comes first.
    int CardSort(const NCardInstance* c1, const NCardInstance* c2) const;

    // Screen controls.
    bool ShowSelectBox(bool bShow);
    void HideTopMenu(std::string_view titleString);
    void ShowHeroDeckInvenGui(bool show, bool immediately);
    void UpdateInvenoGui();
    void OnToggleHighLow();
    void OnClick_CardOverlap();
    void OnClick_OnpenHeroSellDlg();
    void OnClick_OpenDecompositionDlg();
    void OnClick_TryExtend();
    void TryExtend();

    // Bulk selection by grade for the open sell or decomposition panel.
    void HeroGradeSelect(const std::vector<bool>& bGrades, bool bReinforceHero, bool bUseEnhantHero,
                         bool bCoreHero, bool bSuccessor);
    void StartHeroGradeSelect();
    void CancleHeroGradeSelect();

    // One hero's sort values, taken once per rebuild: the name's collation key and the stat of the sort.
    struct SortEntry {
        const NCardInstance* hero = nullptr;
        bool valid = false;
        std::string nameKey;
        double stat = 0.0;
        int grade = 0;
        int enhance = 0;
        int level = 0;
        int cardIndex = 0;
        // The hero's place in the list being sorted.
        std::size_t order = 0;
    };
    SortEntry MakeSortEntry(const NCardInstance* hero) const;
    int CompareEntries(const SortEntry& a, const SortEntry& b) const;
    // Sorts heroes by CardSort with every value taken once per hero.
    void SortCards(CardList& cards) const;

protected:
    // The fill steps a list of other heroes (a visited player's) runs over its own collection.
    struct Groups {
        CardList amp_cards;
        CardList new_cards;
        CardList troop_in_cards;
        CardList guild_in_cards;
        CardList other_cards;
    };
    using GroupCountMap = std::map<int, int>;
    // The one hero shown per family while folding.
    using OverlapMap = std::map<int, CardPtr>;

    bool IsHeroStage() const;
    bool FoldingOn() const;
    // Filter rules 3 to 19 (rule 1, a hero without row, is checked too).
    bool PassesFilters(const NCardInstance* hero) const;
    void GetCardClassifying(const CardList& card_all, Groups& groups, GroupCountMap& cardGroupCountMap);
    bool AddBestCard(CardList& group, const CardPtr& hero, GroupCountMap& cardGroupCountMap,
                     OverlapMap& card_overlap);
    bool InStageTroop(const NCardInstance& hero) const;
    void AddCardGui(const CardList& cards, const std::vector<std::uint64_t>* selecteds,
                    const GroupCountMap& cardGroupCountMap);
    // The fill's body: the heroes classified into the five groups, each sorted (the new-first and
    // enhanced-first orderings off), their cards added group by group, the shown count set; the groups.
    Groups AddClassifiedCards(const CardList& heroes, const std::vector<std::uint64_t>* selecteds);
    // The active and pooled cards of the grid, in child order.
    std::vector<NUpdateCardInstInfo*> Cards(bool activeOnly) const;
    void DestroyCard(NUpdateCardInstInfo* card);
    eng::Task UpdateGuiCo();

private:
    std::string m_EmptyMessage;
};

ENG_OPERATIONS(NHeroDeckInvenGui, ENG_OP(OnToggleHighLow), ENG_OP(OnClick_CardOverlap),
               ENG_OP(OnClick_OnpenHeroSellDlg), ENG_OP(OnClick_OpenDecompositionDlg),
               ENG_OP(OnClick_TryExtend), ENG_OP(TryExtend), ENG_OP(StartHeroGradeSelect),
               ENG_OP(CancleHeroGradeSelect), ENG_OP(UpdateGui))
