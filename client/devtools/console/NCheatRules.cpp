// The console's parameter rules: what the developer typed becomes what the game server is to apply, checked
// against the client's copy of the player's state and the rule limits.
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NStageData.h"
#include "client/devtools/console/NCheatManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NCrystalInven.h"
#include "engine/text/NumberText.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace {

using NCheatCommand = NCheatManager::NCheatCommand;
using Rule = std::string (*)(NCheatCommand&);

constexpr const char* kNoUser = "유저 정보 없음";
constexpr const char* kNoStage = "스테이지 정보 찾을 수 없음";

// Makes the values the command's whole parameter list, in the order given, and drops anything else
// that was typed. The arguments are taken by value and so are read before ClearParam runs, which
// lets callers pass command.ParamToInt32(0) directly.
template <class... T>
void Replace(NCheatCommand& command, T... values) {
    command.ClearParam();
    (command.SetParam(std::to_string(values)), ...);
}

// The balance of a wealth the console can change; none for a kind it does not know.
std::optional<std::int64_t> Balance(const NUserInstance& user, WealthType kind) {
    // Returning std::nullopt keeps an unknown kind apart from a balance of 0. The 64-bit result
    // lets the caller add a negative amount to an unsigned counter without wrapping.
    switch (kind) {
        case WealthType::Gold: return user.Gold();
        case WealthType::Ruby: return user.Ruby();
        case WealthType::Crystal: return user.Crystal();
        case WealthType::Dagger: return user.Dagger();
        case WealthType::Gcrystal: return user.GCrystal();
        case WealthType::Diamond: return user.Diamond();
        case WealthType::LightKey: return user.TowerKey();
        case WealthType::Skull: return user.SkulStamina();
        case WealthType::Honor: return user.Honor();
        default: return std::nullopt;
    }
}

// Common to the three guild words that take one number. Membership is checked first, so a player
// without a guild gets a reason in the chat and the parameters stay untouched. A negative number
// becomes 0.
std::string GuildNumber(NCheatCommand& command) {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (!guild) {
        return "길드 관리자 없음";
    }
    if (!guild->ExistGuild()) {
        return "길드 가입자 아님";
    }
    Replace(command, std::max(command.ParamToInt32(0), 0));
    return {};
}

// For words that take no parameter: anything typed after the word is removed and the command is
// accepted.
std::string DropAll(NCheatCommand& command) {
    command.ClearParam();
    return {};
}

// Not the same as having no rule. SnatchCommandParam strips the parameters of a word missing from
// the table, so a word whose parameters must pass unchanged needs this entry.
std::string AsTyped(NCheatCommand&) {
    return {};
}

// Whatever was typed is replaced by a single 0, which the SetStage follow-up can use as the new
// depth.
std::string ResetMap(NCheatCommand& command) {
    command.ClearParam();
    command.SetParam("0");
    return {};
}

// Keeps only the first parameter, read as a 16-bit number and written back in plain form.
std::string Short16(NCheatCommand& command) {
    Replace(command, command.ParamToInt16(0));
    return {};
}

std::string TwoNumbers(NCheatCommand& command) {
    Replace(command, command.ParamToInt32(0), command.ParamToInt32(1));
    return {};
}

// Binds the wealth kind at compile time. A Rule is a plain function pointer that takes only the
// command, so the kind cannot be handed over as an argument or captured in a lambda.
template <WealthType Kind>
std::string Wealth(NCheatCommand& command) {
    return NCheatManager::Snatch_AddWealth(command, Kind);
}

}  // namespace

std::string NCheatManager::Snatch_AccountLevel(NCheatCommand& command) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return kNoUser;
    }
    const std::int64_t current = static_cast<std::uint32_t>(user->UserExp());
    std::int64_t change = command.ParamToInt64(0);
    // A typed level is turned into the difference from the current experience, so "setlevel" and
    // "addexp" share the limits below and the same follow-up. If the level needs 300 and the
    // player has 500, the parameter becomes -200. Zero or a negative level counts as level 1.
    if (command.Command() == "setlevel") {
        const int level = change > 0 ? static_cast<int>(std::min<std::int64_t>(change, INT32_MAX)) : 1;
        change = NDataManager::GetUserLevelExp(level) - current;
        Replace(command, change);
    }
    const std::int64_t top = NDataManager::GetUserLevelExp(NConstantsCS::Restriction::MaxUserLevel);
    // The change is trimmed, not refused, so that the total stays between 0 and the experience of
    // the highest level. With 500 held, -800 becomes -500. With 9900 held and a top of 10000, a
    // change of 300 becomes 100. A change within the limits keeps the parameters as they are.
    if (current + change < 0) {
        command.ClearParam();
        command.SetParam("-" + std::to_string(current));
    } else if (current + change > top) {
        Replace(command, top - current);
    }
    return {};
}

// Turns the different ways of naming a stage into one stage index, the only parameter that is
// left. If no stage is found the command is refused.
std::string NCheatManager::Snatch_StageClear(NCheatCommand& command) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return kNoStage;
    }
    std::shared_ptr<const NStageData> stage;
    // Copies the row into a shared pointer, so that a lookup by index gives the same type as the
    // lookups by several numbers and one null test serves them all.
    const auto byIndex = [data](int index) -> std::shared_ptr<const NStageData> {
        const auto row = data->FindStageData(index);
        return row ? std::make_shared<NStageData>(*row) : nullptr;
    };
    if (command.Command() == "openallmap" || command.Command() == "compallmap") {
        // Worlds are tried from the highest down, and the first with a last Epic stage wins. An
        // index of 0 or less means there is none, so a world without Epic stages falls through to
        // the one below.
        for (NAdvStageDepth world : {NAdvStageDepth::World3, NAdvStageDepth::World2, NAdvStageDepth::World1}) {
            if (const int index = data->GetLastStageIndex(world, NLevelOfDifficulty::Epic); index > 0) {
                stage = byIndex(index);
                break;
            }
        }
    } else {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        const NLevelOfDifficulty difficulty = user ? user->LastLevelOfDifficulty() : NLevelOfDifficulty::Easy;
        // The number of parameters decides how they are read. One number takes the last stage for
        // it in the player's last difficulty and world; two name the stage within that difficulty;
        // a third overrides the difficulty. More than three leave the stage null and end in the
        // refusal below. Without a user, Easy and world 0 stand in.
        switch (command.param_count()) {
            case 0: return "인자 값 없음";
            case 1:
                stage = byIndex(data->GetLastStageIndex(
                    command.ParamToInt32(0), difficulty,
                    static_cast<NAdvStageDepth>(user ? user->LastAdvWorld() : 0)));
                break;
            case 2: stage = data->FindStageData(command.ParamToInt32(0), command.ParamToInt32(1), difficulty); break;
            case 3:
                stage = data->FindStageData(command.ParamToInt32(0), command.ParamToInt32(1),
                                            static_cast<NLevelOfDifficulty>(command.ParamToInt32(2)));
                break;
            default: break;
        }
    }
    if (!stage) {
        return kNoStage;
    }
    Replace(command, stage->m_StageIndex);
    return {};
}

std::string NCheatManager::Snatch_EpicCharge(NCheatCommand& command) {
    // The manager is not used here, but the EpicD follow-up writes into it, so the command is
    // refused before sending if it is missing.
    if (!NCrystalInven::sm_Instance.Get()) {
        return "에픽던전 관리자 없음";
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || !data->FindEpicDungeonData(command.ParamToInt32(0))) {
        return "알 수 없는 에픽 던전";
    }
    // The charge is limited rather than refused: 250 becomes 100 and -5 becomes 0.
    Replace(command, command.ParamToInt32(0), std::clamp(command.ParamToInt32(1), 0, 100));
    return {};
}

// Both the type and the group must be at least 1, and each has its own refusal text so the
// developer sees which one was wrong.
std::string NCheatManager::Snatch_NextQuiest(NCheatCommand& command) {
    if (command.ParamToInt32(0) < 1) {
        return "알 수 없는 타입";
    }
    if (command.ParamToInt32(1) < 1) {
        return "알 수 없는 그룹";
    }
    Replace(command, command.ParamToInt32(0), command.ParamToInt32(1));
    return {};
}

std::string NCheatManager::Snatch_AddQuest(NCheatCommand& command) {
    if (command.ParamToInt32(0) < 1) {
        return "알 수 없는 업적";
    }
    Replace(command, command.ParamToInt32(0));
    return {};
}

std::string NCheatManager::Snatch_CompQuest(NCheatCommand& command) {
    if (command.ParamToInt32(0) < 1) {
        return "알 수 없는 업적";
    }
    // The second number may be left at 0 but not below, so -3 is sent as 0.
    Replace(command, command.ParamToInt32(0), std::max(command.ParamToInt32(1), 0));
    return {};
}

std::string NCheatManager::Snatch_InvenClear(NCheatCommand& command) {
    const std::int16_t kind = command.ParamToInt16(0);
    // The bounds are the cases InClr handles when the reply arrives. Kind 3 is accepted as well,
    // beside the three named in the refusal text.
    if (kind < 1 || kind > 4) {
        return "알 수 없는 인벤토리, 1:아이템, 2.영웅, 4.모든";
    }
    Replace(command, kind);
    return {};
}

std::string NCheatManager::Snatch_HeroExp(NCheatCommand& command) {
    const std::uint64_t seq = command.ParamToUInt64(0);
    const auto hero = NCardTroopInven::TroopDic().FindCardInst(seq);
    if (!hero) {
        return "알 수 없는 영웅 아이디";
    }
    // In 64 bits: a change near the 32-bit limit must not wrap past the checks.
    const std::int64_t change = command.ParamToInt32(1);
    const std::int64_t exp = hero->m_CardExp();
    // The top depends on the hero's grade as well as on the highest card level, so two heroes may
    // be trimmed differently.
    const std::int64_t top =
        NDataManager::GetCardLevelExp(NConstantsCS::Restriction::MaxCardLevel, hero->GetCardGrade());
    // Trimmed like the account experience. With 1000 held, -3000 becomes -1000; with 4800 held and
    // a top of 5000, 500 becomes 200. The sequence number is written back first, because
    // ClearParam removes it too and the HeroExp follow-up finds the hero by it.
    if (exp + change < 0) {
        command.ClearParam();
        command.SetParam(std::to_string(seq));
        command.SetParam("-" + std::to_string(exp));
    } else if (exp + change > top) {
        Replace(command, seq, top - exp);
    }
    return {};
}

std::string NCheatManager::Snatch_GetHeroAll(NCheatCommand& command) {
    const std::int16_t grade = command.ParamToInt16(0);
    if (grade < 1 || grade > static_cast<std::int16_t>(NConstantsCS::Restriction::MaxCardGrade)) {
        return "없는 등급 영웅입니다.";
    }
    // Only the grade can cause a refusal; level and enhancement are lowered to their maximum if
    // typed too high. The order grade, level, enhancement is what gets sent.
    Replace(command, grade, std::min(command.ParamToUInt32(1), NConstantsCS::Restriction::MaxCardLevel),
            std::min(command.ParamToUInt16(2), NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL));
    return {};
}

std::string NCheatManager::Snatch_AddItem(NCheatCommand& command) {
    const std::int32_t key = command.ParamToInt32(0);
    const std::int32_t typed = command.ParamToInt32(1);
    const std::uint16_t enhance = command.ParamToUInt16(2);
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = data ? data->FindItemData(key) : decltype(data->FindItemData(key)){};
    if (!row) {
        return "아이템을 찾을 수 없음";
    }
    // Items that stand for a wealth are turned away, since balances have their own words, such as
    // "setgold".
    if (row->IsWealthItem()) {
        return "재화 아이템은 이명령으로 추가 할 수 없음";
    }
    // Only an item that is counted may come in numbers. Typing 5 for one that is not gives 1, and
    // 0 or a negative count also gives 1.
    const std::int32_t count = typed >= 1 && row->IsCountItem() ? typed : 1;
    // The developer types an enhancement level, but points are sent, worked out from the item's
    // grade. The AddItem follow-up therefore reads parameter 2 as points, not as a level.
    const std::uint32_t points = enhance != 0 ? NItemData::Enhance2EnhancePoint(row->m_ItemGrade, enhance) : 0;
    Replace(command, key, count, points);
    return {};
}

std::string NCheatManager::Snatch_GetItemAll(NCheatCommand& command) {
    const std::int16_t grade = command.ParamToInt16(0);
    if (grade < 1 || grade > static_cast<std::int16_t>(NConstantsCS::Restriction::MaxItemGrade)) {
        return "없는 등급 아이템입니다.";
    }
    // As with heroes, a wrong grade is refused while the enhancement is only capped.
    Replace(command, grade,
            std::min(command.ParamToUInt16(1), NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL));
    return {};
}

std::string NCheatManager::Snatch_ResetMail(NCheatCommand& command) {
    const std::int32_t box = command.ParamToInt32(0);
    if (box < 1 || box > 4) {
        return "인자 확인 필요\n1 선물함\n2 수정조각\n3 명예점수\n4 뽑기권";
    }
    Replace(command, box);
    return {};
}

std::string NCheatManager::Snatch_PostTime(NCheatCommand& command) {
    Replace(command, command.ParamToInt32(0));
    return {};
}

std::string NCheatManager::Snatch_WarPoint(NCheatCommand& command) {
    // The second number has a floor of 800: 500 is sent as 800 and 1200 stays. The literal is
    // unsigned because std::max needs both arguments to have one type.
    Replace(command, command.ParamToUInt32(0), std::max(command.ParamToUInt32(1), 800u));
    return {};
}

std::string NCheatManager::Snatch_GSpeed(NCheatCommand& command) {
    const float speed = command.ParamToSingle(0);
    // Written as a negated comparison so that NaN is refused together with 0 and negative values;
    // a test for speed <= 0 would let NaN pass.
    if (!(speed > 0)) {
        return "게임 배속 값 오류";
    }
    command.ClearParam();
    // Replace is avoided here because std::to_string would write 1.5 as 1.500000.
    command.SetParam(eng::NumberText::ToShortest(speed));
    return {};
}

std::string NCheatManager::Snatch_Swarp(NCheatCommand& command) {
    Replace(command, command.ParamToUInt32(0));
    return {};
}

std::string NCheatManager::Snatch_EpicChance(NCheatCommand& command) {
    // Chapter, difficulty and percentage, in the order in which the EpicChance follow-up prints
    // them.
    Replace(command, command.ParamToInt32(0), command.ParamToInt32(1), command.ParamToInt32(2));
    return {};
}

std::string NCheatManager::Snatch_GuildGold(NCheatCommand& command) {
    return GuildNumber(command);
}

std::string NCheatManager::Snatch_GuildLabResearchClear(NCheatCommand& command) {
    return GuildNumber(command);
}

std::string NCheatManager::Snatch_GuildSkillResearchClear(NCheatCommand& command) {
    return GuildNumber(command);
}

std::string NCheatManager::Snatch_Upallcard(NCheatCommand& command) {
    return DropAll(command);
}

std::string NCheatManager::Snatch_CReset(NCheatCommand& command) {
    return DropAll(command);
}

std::string NCheatManager::Snatch_MReset(NCheatCommand& command) {
    return AsTyped(command);
}

std::string NCheatManager::Snatch_SReset(NCheatCommand& command) {
    return AsTyped(command);
}

std::string NCheatManager::Snatch_COpen(NCheatCommand& command) {
    return Short16(command);
}

std::string NCheatManager::Snatch_SD(NCheatCommand& command) {
    return Short16(command);
}

std::string NCheatManager::Snatch_GuildMemberContrib(NCheatCommand& command) {
    return TwoNumbers(command);
}

std::string NCheatManager::Snatch_GuildTax(NCheatCommand& command) {
    return TwoNumbers(command);
}

namespace {

// The words are matched exactly, including case, as in "resetMail". A new word that takes
// parameters needs an entry here, or SnatchCommandParam will strip them. The table is built on the
// first call and then reused.
const std::map<std::string, Rule, std::less<>>& Rules() {
    static const std::map<std::string, Rule, std::less<>> rules = {
        {"setgold", Wealth<WealthType::Gold>},
        {"setcash", Wealth<WealthType::Ruby>},
        {"sett", Wealth<WealthType::Crystal>},
        {"setd", Wealth<WealthType::Dagger>},
        {"setlevel", NCheatManager::Snatch_AccountLevel},
        {"addexp", NCheatManager::Snatch_AccountLevel},
        {"resetmap", ResetMap},
        {"setguildgold", NCheatManager::Snatch_GuildGold},
        {"glc", NCheatManager::Snatch_GuildLabResearchClear},
        {"gsc", NCheatManager::Snatch_GuildSkillResearchClear},
        {"upallcard", NCheatManager::Snatch_Upallcard},
        {"openallmap", NCheatManager::Snatch_StageClear},
        {"compallmap", NCheatManager::Snatch_StageClear},
        {"gostageclear", NCheatManager::Snatch_StageClear},
        {"epicd", NCheatManager::Snatch_EpicCharge},
        {"nextq", NCheatManager::Snatch_NextQuiest},
        {"addq", NCheatManager::Snatch_AddQuest},
        {"compq", NCheatManager::Snatch_CompQuest},
        {"inclr", NCheatManager::Snatch_InvenClear},
        {"heroexp", NCheatManager::Snatch_HeroExp},
        {"getallh", NCheatManager::Snatch_GetHeroAll},
        {"additem", NCheatManager::Snatch_AddItem},
        {"getalli", NCheatManager::Snatch_GetItemAll},
        {"resetMail", NCheatManager::Snatch_ResetMail},
        {"posttime", NCheatManager::Snatch_PostTime},
        {"warp", NCheatManager::Snatch_WarPoint},
        {"gspeed", NCheatManager::Snatch_GSpeed},
        {"copen", NCheatManager::Snatch_COpen},
        {"creset", NCheatManager::Snatch_CReset},
        {"mreset", NCheatManager::Snatch_MReset},
        {"sreset", NCheatManager::Snatch_SReset},
        {"sd", NCheatManager::Snatch_SD},
        {"swarp", NCheatManager::Snatch_Swarp},
        {"epicchance", NCheatManager::Snatch_EpicChance},
        {"guildmembercontrib", NCheatManager::Snatch_GuildMemberContrib},
        {"guildtax", NCheatManager::Snatch_GuildTax},
    };
    return rules;
}

}  // namespace

std::string NCheatManager::Snatch_AddWealth(NCheatCommand& command, WealthType wealthType) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return kNoUser;
    }
    const std::int64_t amount = command.ParamToInt32(0);
    const std::optional<std::int64_t> balance = Balance(*user, wealthType);
    if (!balance) {
        return "알 수 없는 재화";
    }
    // Only a loss larger than the balance is rewritten: with 300 held, -500 becomes -300, which
    // brings the balance to 0. Gains have no upper limit here; the follow-up caps them in Applied.
    // An amount that fits leaves the parameters as typed.
    if (*balance + amount < 0) {
        command.ClearParam();
        command.SetParam("-" + std::to_string(*balance));
    }
    return {};
}

// Rewrites the command in place, so after a true result the caller holds the parameters to use.
// Rules refuse before they change anything, so a refused command still has what was typed. A null
// command gives false without a chat line.
bool NCheatManager::SnatchCommandParam(NCheatCommand* command) {
    if (!command) {
        return false;
    }
    const auto found = Rules().find(command->Command());
    // A word without a rule is accepted, not refused, but loses its parameters, so nothing
    // unchecked goes along with it.
    if (command->Command().empty() || found == Rules().end()) {
        command->ClearParam();
        return true;
    }
    const std::string refusal = found->second(*command);
    // An empty string from the rule means acceptance, so a rule that refuses must return some
    // text.
    if (refusal.empty()) {
        return true;
    }
    CheatLogChat(refusal);
    return false;
}
