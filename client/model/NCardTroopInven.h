#pragma once

#include "client/base/NSceneStage.h"
#include "client/wire/NGameMode.h"
#include "client/model/NTroopDic.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NetTroopsDisposition.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The signed-in player's troops, one for the whole run of the client: the hero collection, the troop number
// in use (saved as "N_LAST_DECK"), the formation of every troop, and the marks that keep each troop's hero
// list from being asked of the server more than once per login.
class NCardTroopInven {
public:
    // Request-mark flags, one per troop number.
    enum NTroopsNoDirty : std::uint8_t {
        Dirty_Clear = 0,
        Dirty_TroopsNo_None = 1,
        Dirty_TroopsNo_1 = 2,
        Dirty_TroopsNo_2 = 4,
        Dirty_TroopsNo_3 = 8,
        Dirty_TroopsNo_4 = 16,
    };
    // The troop types with request marks: None to Troop_Arena.
    static constexpr std::size_t kDirtyTypes = 11;
    static constexpr int Base_Troop_Max = 3;

    static NTroopDic& TroopDic() { return sm_TroopDic; }

    // Empties the collection and the formations, and forgets every request mark (a new login or account).
    static void Clear();
    // Every troop unrequested; the whole hero inventory still to load.
    static void ClearDirty();
    // True while that troop's hero list has not been requested since the last ClearDirty.
    static bool GetDirty(TroopType type, NTroopsNo no);
    // Marks the troop as requested; TroopsNo_None counts as troop 1.
    static void SetDirty(TroopType type, NTroopsNo no);
    // True while the whole hero inventory has not been loaded since the last ClearDirty.
    static bool DirtyFlag() { return sm_DirtyFlag; }
    static void SetDirtyFlag(bool dirty) { sm_DirtyFlag = dirty; }

    // The troop number in use in the current screen or battle: 1 for the single-troop modes, else the last
    // base deck.
    static int SelectedTroopsNo();
    // The troop type of the hero screen that is open (none when no hero screen is), and the game mode of the
    // battle that is running (none when no battle runs); the higher rooms answer them.
    static inline std::function<std::optional<TroopType>()> sm_HeroScreenTroopTypeQuery;
    static inline std::function<std::optional<NGameMode>()> sm_BattleGameModeQuery;
    // Saved as the last deck, clamped to 1..4.
    static void SetSelectedTroopsNo(int troopsNo);
    // The troop type of the stage or mode being prepared, as the session gives it; Troop_Base without one.
    static TroopType SelectedTroopType();
    static NTroopsNo GetTroopsNo(TroopType type);
    static NTroopsNo GetTroopsNo();
    // The troop number in use of a type: the selected one for the base troops, 1 for the single-troop modes;
    // none (logged) for the types without a troop of their own here.
    static std::optional<NTroopsNo> TroopInUse(TroopType type);
    // The placed heroes of the current troop of that type; `no` is the troop number used.
    static NTroopDic::CardList GetTroop(TroopType type, NTroopsNo& no);

    // What a login reply does here: stores its formations, files its heroes and marks the base troop in use
    // as requested (the login carried it).
    static void ApplyLogin(const std::optional<NetTroopsDisposition>& troops,
                           const std::vector<NetCardInfo>& cards);
    // Asks the server for the troop's heroes (the troop in use of that type), at most once per troop between
    // two ClearDirty calls. True when it marked the troop as asked (the request goes out only with a
    // session); false when it was asked already or the type has no troop of its own here.
    static bool Request_TroopsInfo(TroopType type);
    // Asks for the worn items and skills of the troop in use of that type when one of its heroes still lacks
    // them (DirtyFlag) and a session exists; true when sent. No mark: it asks again while details lack.
    static bool Request_TroopsDetailInfo(TroopType type);

    // Takes the login's formation record.
    static bool Organized(const NetTroopsDisposition& cardTroopsInfo);
    static const std::optional<NetTroopsDisposition>& TroopsDisposition() { return sm_TroopsDisposition; }
    // The byte of the disposition that holds a troop's formation, or null for a troop kind without one; a
    // troop number outside 1-3 names the first where fallBackToFirst. The game server keeps the same record.
    static std::uint8_t* FormationField(NetTroopsDisposition& troops, TroopType type, NTroopsNo no,
                                        bool fallBackToFirst);
    // The formation of a troop; FormationType_32 wherever none is known. cardSeq names a guild gate's hero.
    static NFormationType GetCampFormation(TroopType type, NTroopsNo no, std::uint64_t cardSeq);
    static NFormationType GetCampFormation();
    // Writes the troop's formation; troops without a formation of their own change nothing.
    static void SetCampFormation(TroopType type, NTroopsNo no, NFormationType formation);

    // Newly gained heroes waiting for the lobby's new-hero popup; a hero object is listed once.
    static void AddCardNotifyList(const NTroopDic::CardPtr& hero);
    static bool IsRemainCardNotify() { return !sm_CardNotifyList.empty(); }
    static NTroopDic::CardList& CardNotifyList() { return sm_CardNotifyList; }

    // The hero list screen's order (card guids), for the detail screen's previous and next buttons.
    static void AddSortCard(const NTroopDic::CardList& heroes);
    static const std::vector<std::string>& SortCardList() { return sm_SortCardList; }
    // The neighbouring hero in the screen's order that is filed and not away with the guild; empty when none.
    static std::string FindPrepSortCard(std::string_view guid);
    static std::string FindNextSortCard(std::string_view guid);
    // The hero list's rebuild and removals keep the order; owned by the hero inventory list behaviour.
    static void ClearSortCardList() { sm_SortCardList.clear(); }
    static void RemoveSortCard(std::string_view guid) { std::erase(sm_SortCardList, guid); }

    // Worn items of the collection's heroes (NTroopDic::IsEquipItem and FindItemInst).
    static bool IsEquipItem(const NItemInstance& item) { return sm_TroopDic.IsEquipItem(item); }
    static std::shared_ptr<NItemInstance> FindItemInst(std::string_view guid) {
        return sm_TroopDic.FindItemInst(guid);
    }
    static std::shared_ptr<NItemInstance> FindItemInst(std::uint64_t guid) {
        return sm_TroopDic.FindItemInst(guid);
    }

    // May the hero join a troop in the screen now open: a refusal opens a notice with its reason and answers
    // false; a null hero is refused silently.
    static bool CheckTroopIn(const NCardInstance* hero);

    // Deck panels.
    // The modes that field a single troop of the type (league, raid, tower ...), whose panels offer no
    // troop numbers.
    static bool IsSingleTroopType(TroopType type);

    // The best deck power among base troops 1 to Base_Troop_Max (the guild join condition).
    static std::uint32_t GetBestTroopBattlePower();

    // Heroes chosen as materials.
    static void SetSelected(std::uint64_t cardSeq, bool selected);
    static void ClearSelectionCardList() { sm_SelectionCardList.clear(); }
    static bool IsSelectedCard(std::uint64_t cardSeq);
    // The hero the session's SelectCardGuid names; none without a session or such a hero.
    static NTroopDic::CardPtr FindSelectCardInst();
    static const std::vector<std::uint64_t>& SelectionCardList() { return sm_SelectionCardList; }

    // The screen the special-compose screen was entered from, and the compose screens' presentation kind.
    static inline NSceneStage m_TryComposeStage = NSceneStage::SceneStage_None;
    static inline int m_CardComposeDiretionType = 0;
    // The server keeps the troops' formations itself; nothing is stored here.
    static bool SetTroopFormation(const std::vector<std::uint32_t>&) { return true; }

private:
    static std::string FindSortNeighbour(std::string_view guid, bool forward);

    static inline NTroopDic sm_TroopDic;
    static inline NTroopDic::CardList sm_CardNotifyList;
    static inline std::vector<std::string> sm_SortCardList;
    static inline std::vector<std::uint64_t> sm_SelectionCardList;
    static inline std::optional<NetTroopsDisposition> sm_TroopsDisposition;
    static inline std::array<std::uint8_t, kDirtyTypes> sm_Dirtys{};
    static inline bool sm_DirtyFlag = true;
};
