// The follow-ups of the cheat replies: the client's copy of the player's state is brought in line with what
// the game server applied, by adding the same amounts or by dropping a store so that its screen asks again.
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/devtools/console/NCheatManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NCrystalInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NPostInven.h"

#include <algorithm>
#include <limits>

namespace {

using NCheatCommand = NCheatManager::NCheatCommand;
using Handler = NCheatManager::Handler;

void Log(const std::string& text) {
    NCheatManager::CheatLogChat(text);
}

// The redraw hooks are empty std::function objects until something sets them, and calling an empty
// one throws std::bad_function_call. The test lets a follow-up finish when no screen has
// registered.
void Run(const std::function<void()>& redraw) {
    if (redraw) {
        redraw();
    }
}

// A counter after a change, kept inside what it can hold: a loss larger than the balance leaves 0.
template <class T>
T Applied(std::int64_t balance, std::int64_t change) {
    // The top is the smaller of T's maximum and the signed 64-bit maximum, compared as unsigned so
    // that a 64-bit unsigned T fits too: 4294967295 for std::uint32_t, the int64 maximum for
    // std::uint64_t.
    const std::int64_t high = static_cast<std::int64_t>(std::min<std::uint64_t>(
        std::numeric_limits<T>::max(), static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
    // The upper test subtracts from the top instead of adding to the balance, so the sum cannot
    // overflow before it is checked. With a std::uint32_t balance of 4294967290 and a change of
    // 10, the balance exceeds 4294967285 and the result is the top. A balance of 100 with a change
    // of -250 gives 0. The balance is expected to be non-negative.
    const std::int64_t sum =
        change > 0 && balance > high - change ? high : (change < 0 && balance + change < 0 ? 0 : balance + change);
    // The clamp covers what the two tests above leave open, such as a negative balance with a
    // change of 0, before the cast narrows the value.
    return static_cast<T>(std::clamp<std::int64_t>(sum, 0, high));
}

// Serves both "setlevel" and "addexp". Parameter 0 is a signed difference in experience in either
// case, because Snatch_AccountLevel has already turned a typed level into one, so this must add it
// and not read it as a level.
void AddExp(NCheatManager&, const NCheatCommand& command) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        Log(command.Command() + ": 유저 정보 없음");
        return;
    }
    const std::int64_t change = command.ParamToInt64(0);
    // The unsigned experience is capped at the int64 maximum before the cast, since a larger value
    // would turn negative and Applied would then treat it as an empty counter.
    user->SetUserExp(Applied<std::uint64_t>(static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                user->UserExp(), std::numeric_limits<std::int64_t>::max())),
                                            change));
    // The level is read after SetUserExp, so the chat line reports the state after the change. The
    // other branch reports the requested change, which may be larger than what Applied let
    // through.
    if (command.Command() == "setlevel") {
        Log("유저 레벨 변경 : " + std::to_string(user->UserLevel()));
    } else {
        Log("유저 경험치에 더해짐 : " + std::to_string(change));
    }
    Run(NCheatManager::sm_OnLevelChanged);
}

// The word picks the purse and the amount is a signed difference, not a new balance. Each purse
// passes its own counter type to Applied, so gold is capped in 64 bits and the other three at
// 4294967295. For example, "setcash" with -500 on a balance of 300 leaves 0.
void AddWealth(NCheatManager&, const NCheatCommand& command) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        Log(command.Command() + ": 유저 정보 없음");
        return;
    }
    // Read in 64 bits: a loss past the 32-bit range still applies, clamped at an empty purse.
    const std::int64_t amount = command.ParamToInt64(0);
    const std::string& word = command.Command();
    if (word == "setgold") {
        user->SetGold(Applied<std::int64_t>(user->Gold(), amount));
    } else if (word == "setcash") {
        user->SetRuby(Applied<std::uint32_t>(user->Ruby(), amount));
    } else if (word == "sett") {
        user->SetCrystal(Applied<std::uint32_t>(user->Crystal(), amount));
    } else if (word == "setd") {
        user->SetDagger(Applied<std::uint32_t>(user->Dagger(), amount));
    }
    Log(word + ": " + std::to_string(amount) + " 적용됨");
    Run(NCheatManager::sm_OnWealthChanged);
}

// Shared by all guild words. Nothing is computed from the parameters: both the dirty state and the
// stored info are cleared, and the chat line tells the developer to refresh the screen.
void GuildReset(NCheatManager&, const NCheatCommand& command) {
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (!guild) {
        Log("길드 관리자 없음");
        return;
    }
    guild->DirtyClear();
    guild->InfoClear();
    Log(command.Command() + "\n화면 갱신이 필요합니다");
}

// Unlike the wealth and experience follow-ups, this sets an absolute value. Parameter 0 is the
// stage index that Snatch_StageClear worked out, or the 0 that ResetMap put there, and it replaces
// the Adventure depth.
void SetStage(NCheatManager&, const NCheatCommand& command) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        Log(command.Command() + ": 유저 정보 없음");
        return;
    }
    user->SetStageDepth(NStageDepth::Adventure, command.ParamToInt32(0), false);
    Log(command.Command() + ": 모험 클리어 " + std::to_string(command.ParamToInt32(0)) + "으로 변경");
}

void EpicD(NCheatManager&, const NCheatCommand& command) {
    NCrystalInven* crystals = NCrystalInven::sm_Instance.Get();
    if (!crystals) {
        Log("에픽던전 관리자 없음");
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The dungeon is looked up again although Snatch_EpicCharge did so before sending, because
    // these parameters come from the reply. An unknown key must not reach SetCrystalChargePoint.
    if (!data || !data->FindEpicDungeonData(command.ParamToInt32(0))) {
        Log("알 수 없는 에픽 던전");
        return;
    }
    // The charge is set, not added, and held between 0 and 100: a value of 150 is stored as 100.
    crystals->SetCrystalChargePoint(command.ParamToInt32(0), std::clamp(command.ParamToInt32(1), 0, 100));
    Log("에픽던전 충전 완료!\n화면 갱신이 필요합니다");
}

// The reply carries one parameter more than the rule wrote: item key, count and enhance points,
// then the sequence number that identifies the item instance. That sequence decides whether a held
// stack grows or a new instance is made.
void AddItem(NCheatManager&, const NCheatCommand& command) {
    NItemInven& items = NItemInven::Instance();
    const std::uint32_t key = command.ParamToUInt32(0);
    const std::uint32_t count = command.ParamToUInt32(1);
    const std::uint32_t points = command.ParamToUInt32(2);
    const std::uint64_t seq = command.ParamToUInt64(3);
    // Without a sequence number there is no instance to find or create, so a 0 ends here before
    // the inventory is touched.
    if (seq == 0) {
        Log("알 수 없는 아이템 아이디");
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // When the data manager is missing, this yields an empty value of the lookup's own type, so
    // one test below covers both cases. The operand of decltype is not evaluated, so the null
    // pointer is not dereferenced there.
    const auto row = data ? data->FindItemData(key) : decltype(data->FindItemData(key)){};
    if (!row) {
        Log("아이템을 찾을 수 없음, 아이템 인덱스 : " + std::to_string(key));
        return;
    }
    // The count in the reply is the amount added, not the new total: a stack of 7 with a count of
    // 5 becomes 12, capped at the 32-bit signed maximum. The search goes by sequence, while the
    // update goes by the held item's guid.
    if (const auto held = items.FindItemInst(seq)) {
        items.SetItemCount(held->ItemGuid(), Applied<std::int32_t>(held->ItemCount(), count));
    } else {
        auto info = std::make_shared<NItemInfo>();
        info->item_index = key;
        info->item_seq = seq;
        info->item_count = count;
        info->item_enhance_point = points;
        auto item = std::make_shared<NItemInstance>(info);
        // Marked as new before it enters the inventory, so the item already carries the flag once
        // it can be found there.
        item->SetNewItem(true);
        items.AddItemInst(item);
    }
    Log(command.Command() + ": " + row->GetItemNameNS() + " 아이템");
}

// The common body of "nextq", "addq" and "compq". The single changed entry is not patched; the
// whole store is emptied, and only the chat text differs between the words.
void AchieveReset(const std::string& message) {
    NAchieveInven* achieve = NAchieveInven::sm_Instance.Get();
    if (!achieve) {
        Log("업적 관리자 없음");
        return;
    }
    achieve->Clear();
    Log(message);
}

void ResetMission(NCheatManager&, const NCheatCommand&) {
    NAchieveInven* achieve = NAchieveInven::sm_Instance.Get();
    if (!achieve) {
        Log("달성, 모험학교 관리자 없음");
        return;
    }
    achieve->Clear();
    Log("달성, 모험학교 초기화 됨");
}

void InitTuto(NCheatManager&, const NCheatCommand& command) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        Log(command.Command() + ": 유저 정보 없음");
        return;
    }
    user->m_Tutolist.reset();
    Log("튜토리얼 초기화!\n로비 갱신이 필요합니다");
}

void NextDay(NCheatManager&, const NCheatCommand& command) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        Log(command.Command() + ": 유저 정보 없음");
        return;
    }
    if (auto* board = user->FindAttendence(NAttendanceData::NAttendanceType::Default); board && board->net) {
        // The day runs from 1 to 28 and then wraps: 27 becomes 28, and 28 becomes 1. The sum is
        // computed as int, hence the cast back to the 8-bit field.
        board->net->Day = board->net->Day <= 27 ? static_cast<std::uint8_t>(board->net->Day + 1) : 1;
        // The new day starts as not yet rewarded; otherwise it would inherit the mark of the day
        // before.
        board->net->TodayRewarded = false;
    }
    Log("출석체크 다음 날짜로 변경됨");
    Run(NCheatManager::sm_OnAttendanceChanged);
}

// Parameter 0 is the hero's sequence number and parameter 1 the signed change, already trimmed by
// Snatch_HeroExp. The hero is searched for again because the reply arrives later, when the list
// may have changed.
void HeroExp(NCheatManager&, const NCheatCommand& command) {
    const auto hero = NCardTroopInven::TroopDic().FindCardInst(command.ParamToUInt64(0));
    if (!hero) {
        Log("알 수 없는 영웅 아이디");
        return;
    }
    const std::int64_t change = command.ParamToInt32(1);
    hero->SetCardExp(Applied<std::int32_t>(hero->m_CardExp(), change));
    Log(hero->GetCardName() + " 경험치에 더해짐 : " + std::to_string(change) + "\n화면 갱신 필요함");
}

// Drops only the TroopsNo_None group and sets the dirty flag, so the other groups stay in memory.
// UpAllCard, by contrast, empties the whole dictionary.
void ClearLooseHeroes() {
    NCardTroopInven::SetDirtyFlag(true);
    NCardTroopInven::TroopDic().ClearTroops(NTroopsNo::TroopsNo_None);
}

void GetAllH(NCheatManager&, const NCheatCommand&) {
    ClearLooseHeroes();
    Log("추가 완료, 장면 갱신 필요함");
}

// The granted items are not read from the reply. The whole item store is dropped, so whatever
// shows items has to fill it again.
void GetAllI(NCheatManager&, const NCheatCommand&) {
    NItemInven::Instance().Clear();
    Log("추가 완료, 장면 갱신 필요함");
}

void UpAllCard(NCheatManager&, const NCheatCommand& command) {
    NCardTroopInven::TroopDic().Clear();
    NCardTroopInven::SetDirtyFlag(true);
    Log(command.Command() + " - 화면 갱신 필요함");
}

// Clears items and cards together, as the change may concern what is held in either store.
void AllItemEnhance(NCheatManager&, const NCheatCommand& command) {
    NItemInven::Instance().Clear();
    NCardTroopInven::Clear();
    Log(command.Command() + " - 화면 갱신 필요함");
}

void InClr(NCheatManager&, const NCheatCommand& command) {
    // The cases match the range 1 to 4 that Snatch_InvenClear accepts, so a new kind has to be
    // added in both places. Kinds 1 and 3 drop the same item store and differ only in their text;
    // kind 4 drops items and loose heroes.
    switch (command.ParamToInt16(0)) {
        case 1:
            NItemInven::Instance().Clear();
            Log("아이템 인벤 초기화 됨, 장면 갱신 필요함");
            break;
        case 2:
            ClearLooseHeroes();
            Log("영웅 인벤 초기화 됨, 장면 갱신 필요함");
            break;
        case 3:
            NItemInven::Instance().Clear();
            Log("악마의 보석 초기화됨, 장면 갱신 필요함");
            break;
        case 4:
            NItemInven::Instance().Clear();
            ClearLooseHeroes();
            Log("영웅,아이템 인벤 초기화 됨, 장면 갱신 필요함");
            break;
        default: Log("알 수 없는 인벤토리"); break;
    }
}

// Only marks the mailbox dirty. An empty format means no chat line.
void PostReset(const NCheatCommand& command, const std::string& format) {
    NPostInven* post = NPostInven::sm_Instance.Get();
    if (!post) {
        Log("우편 관리자 없음");
        return;
    }
    post->PostDirty = true;
    if (!format.empty()) {
        std::string text = format;
        // A non-empty format must contain "{0}": find would otherwise return npos and replace
        // would throw std::out_of_range. With parameter 2, the "resetMail" text starts with "2" in
        // place of the mark.
        text.replace(text.find("{0}"), 3, std::to_string(command.ParamToInt32(0)));
        Log(text);
    }
}

void Warp(NCheatManager&, const NCheatCommand&) {
    NChallengeInven* pvp = NChallengeInven::sm_Instance.Get();
    if (!pvp) {
        Log("결투장 관리자 없음");
        return;
    }
    // Touches just the PvpInfo flag and leaves the rest of the store as it is, whereas RoadTrial
    // and Invade clear theirs whole.
    pvp->ClearDirtyFlag(NChallengeInven::NChallengeFlag::PvpInfo);
    Log("변경 완료, 장면 갱신 필요함");
}

void RoadTrial(NCheatManager&, const NCheatCommand&) {
    NRoadTrialInven* road = NRoadTrialInven::sm_Instance.Get();
    if (!road) {
        Log("시련의 길 매니저 없음");
        return;
    }
    road->Clear();
    Log("시련의길 화면 갱신이 필요합니다");
}

void Invade(NCheatManager&, const NCheatCommand&) {
    NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (!invade) {
        Log("침략 매니저 없음");
        return;
    }
    invade->Clear();
    Log("침략 화면 갱신이 필요합니다");
}

// Changes no client state; it only reports chapter, difficulty and percentage from the three
// parameters.
void EpicChance(NCheatManager&, const NCheatCommand& command) {
    Log("에픽몬스터 등장 확률 변경, 챕터: " + std::to_string(command.ParamToInt32(0)) +
        ", 난이도: " + std::to_string(command.ParamToInt32(1)) + ", 확률: " + std::to_string(command.ParamToInt32(2)) +
        "%");
}

void EchoWord(NCheatManager&, const NCheatCommand& command) {
    Log(command.Command());
}

Handler Achieve(std::string message) {
    // The message is captured by value because the handler lives on in the static table, long
    // after this call's argument is gone.
    return [message](NCheatManager&, const NCheatCommand&) { AchieveReset(message); };
}

Handler Post(std::string format) {
    return [format](NCheatManager&, const NCheatCommand& command) { PostReset(command, format); };
}

}  // namespace

const std::map<std::string, NCheatManager::Handler, std::less<>>& NCheatManager::ReplyHandlers() {
    // Built once, on the first call, by a lambda that is run in place, and then shared by later
    // calls. The transparent std::less<> lets a lookup use a string_view without building a
    // string.
    static const std::map<std::string, Handler, std::less<>> table = [] {
        std::map<std::string, Handler, std::less<>> byName;
        const auto share = [&byName](std::initializer_list<const char*> words, const Handler& handler) {
            for (const char* word : words) {
                // Keys carry the prefix, so "setgold" is stored as "command_setgold", while the
                // handlers compare Command() with the bare word. emplace keeps the first entry, so
                // a word listed twice would stay with its earlier handler.
                byName.emplace(std::string("command_") + word, handler);
            }
        };
        share({"setlevel", "addexp"}, AddExp);
        share({"addwealth", "setgold", "setcash", "sett", "setd"}, AddWealth);
        share({"guildreset", "setguildgold", "glc", "gsc", "guildtax", "guildmembercontrib", "gitemrecv"},
              GuildReset);
        share({"setstage", "openallmap", "compallmap", "resetmap", "gostageclear"}, SetStage);
        share({"nextq"}, Achieve("변경 됨"));
        share({"addq"}, Achieve("추가 처리 됨"));
        share({"compq"}, Achieve("완료 처리 됨"));
        share({"resetMail"}, Post("{0}번 우편함 비워짐"));
        share({"posttime"}, Post("우편 시간 변경 {0}분"));
        share({"NRoadTrialInven", "copen", "creset"}, RoadTrial);
        share({"NInvadeInven", "mreset", "sreset", "sd", "swarp"}, Invade);
        share({"epicd"}, EpicD);
        share({"additem"}, AddItem);
        share({"resetmission"}, ResetMission);
        share({"inittuto"}, InitTuto);
        share({"nextday"}, NextDay);
        share({"heroexp"}, HeroExp);
        share({"getallh"}, GetAllH);
        share({"getalli"}, GetAllI);
        share({"upallcard"}, UpAllCard);
        share({"allitemenhance"}, AllItemEnhance);
        share({"inclr"}, InClr);
        share({"warp"}, Warp);
        share({"epicchance"}, EpicChance);
        share({"setallgrank", "setlastgrank"}, EchoWord);
        return byName;
    }();
    return table;
}
