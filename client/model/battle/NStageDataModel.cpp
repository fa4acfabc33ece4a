// The operations of NStageData that read the tried stage: the table row is below the stores (client/data), so
// they are defined here, where the stage instance is known.
#include "client/data/NStageData.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDayOfWeek.h"
#include "client/model/battle/NStageInstance.h"
#include "engine/text/TextFormat.h"

namespace {

// The daily dungeon names the day and difficulty of the stage being tried, four stages a day from Monday.
std::string DailyDungeonName() {
    NStageInstance* instance = NStageInstance::sm_Instance.Get();
    const NStageData* tried = instance ? instance->TryGameData().TryStageData().get() : nullptr;
    if (!tried) {
        return {};
    }
    int day = (tried->m_StageIndex - NConstantsCS::DailyDungeon::START_STAGE_INDEX) / 4;
    NDayOfWeek dayOfWeek = day >= 0 && day <= 5 ? static_cast<NDayOfWeek>(day + 1)
                           : day == 6           ? NDayOfWeek::Sunday
                                                : NDayOfWeek::Monday;
    std::string_view word = tried->m_LevelOfDifficulty == NLevelOfDifficulty::Epic
                                ? std::string_view("Hard")
                                : eng::EnumName(tried->m_LevelOfDifficulty);
    std::string dayText = NUtil::Localize(eng::TextFormat::Format("Chapter{0}", eng::EnumName(dayOfWeek)));
    std::string difficultyText = NUtil::Localize(eng::TextFormat::Format("Label_Difficulty_{0}_Color", word));
    return eng::TextFormat::Format("{0}-{1}", dayText, difficultyText);
}

}  // namespace

std::string NStageData::GetStageName() const {
    switch (m_GameMode) {
        case NGameMode::Adventure:
            return eng::TextFormat::Format("{0}[{1}]{2}-{3}", GetChapterName(),
                                           GetLevelOfDifficultyName(false), m_Chapter, m_Slot);
        case NGameMode::CrystalDungeon:
            // "[[": a bracket to show before the coloured name (a single one would swallow its tag).
            return eng::TextFormat::Format("{0} {1}[[{2}]", GetChapterName(),
                                           NUtil::Localize("Message_EpicDungeon"),
                                           GetLevelOfDifficultyName(true));
        case NGameMode::Infinity:
            return eng::TextFormat::Format(NUtil::Localize("Fomat_Infi_AngelTower_Floor"), m_Slot);
        case NGameMode::Dragon:
            return eng::TextFormat::Format(NUtil::Localize("Fomat_Infi_DragonTower_Floor"), m_Slot);
        case NGameMode::DailyDungeon:
            return DailyDungeonName();
        case NGameMode::Story:
            return NUtil::Localize(eng::TextFormat::Format("{0}_{1}", eng::EnumName(m_World), m_Chapter));
        default:
            return GetChapterName();
    }
}
