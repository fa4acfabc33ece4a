// The lobby loading's part of the attendance board: the board's milestone goods are drawn before the lobby
// opens, so that the heroes it shows are fetched with the lobby and the board opens without a wait.
#include "client/app/NLobbyLoading.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/model/NUserInstance.h"
#include "client/social/attendance/NAttendanceDlg.h"

namespace {

// The lobby model of the hero drawn for that milestone, or empty.
std::string MilestoneHeroModel(int index) {
    std::shared_ptr<const NCardData> card;
    std::shared_ptr<const NItemData> item;
    if (!NAttendanceDlg::GetRepresentativeGoods(index, card, item) || !card) {
        return {};
    }
    return card->GetModelPath(false, false);
}

}  // namespace

void NLobbyLoading::RegistAttendanceLoad() {
    NAttendanceDlg::ReprefixReward();
    for (int index = 0; index < NAttendanceDlg::kMilestoneCount; ++index) {
        if (std::string model = MilestoneHeroModel(index); !model.empty()) {
            AddLoadBundleTagOfPath(model);
        }
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user || !NConstants::sm_Instance) {
        return;
    }
    const NUserInstance::AttendenceInstance* board = user->FindAttendence(NAttendanceData::NAttendanceType::Default);
    if (board && board->net && !board->net->TodayRewarded) {
        AddPreload(kAttendancePath, false, true, GameLoad::CachingType::Mortality_LoadStep,
                   GameLoad::LoadingType::Block);
    }
}

void NLobbyLoading::PreloadAttendanceHeroes() {
    for (int index = 0; index < NAttendanceDlg::kMilestoneCount; ++index) {
        if (std::string model = MilestoneHeroModel(index); !model.empty()) {
            AddPreload(model, true, true, GameLoad::CachingType::Mortality_LoadStep, GameLoad::LoadingType::Block);
        }
    }
}
