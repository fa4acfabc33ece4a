// The tutorial requests: a tutorial's start, its clear with the clear's rewards, and skipped tutorials. The
// player's tutorial states change with an accepted answer, but for the clear, marked as it is sent and taken
// back when it is refused.
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/gui/NNotice.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/packets/tutorial/NTutorialReplyHooks.h"
#include "client/net/packets/tutorial/WebPacketTutorialClear.h"
#include "client/net/packets/tutorial/WebPacketTutorialSkip.h"
#include "client/net/packets/tutorial/WebPacketTutorialStart.h"
#include "client/net/platform/NPlatformManager.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/core/Log.h"
#include "engine/platform/CommunityKit.h"
#include "engine/platform/Device.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"

#include <exception>
#include <memory>

namespace {

void AddTutorialState(NUserInstance& user, std::uint32_t tutorialIndex, NTutorialState flags) {
    NetTutorialInfo& info = user.GetTutorialInfo(tutorialIndex);
    info.TutorialState = static_cast<NTutorialState>(static_cast<std::int32_t>(info.TutorialState) |
                                                     static_cast<std::int32_t>(flags));
}

// The account's progress as the list answer counts it: the highest cleared tutorial below 9000, so that a
// side tutorial's clear never reads as the forced chain's end.
int RecountLastClearedTutorial(NUserInstance& user) {
    const int last = user.m_Tutolist ? NUserInstance::LastClearedTutorialIndex(*user.m_Tutolist) : 0;
    user.SetLastTutorialIndex(last);
    return last;
}

// The forced chain's last tutorial cleared past the campaign's third stage: the community portal's home page
// opens once a run (the lobby opens it too and sets the same flag), and the analytics service hears of it.
void ReportForcedTutorialCleared() {
    NPlatformManager* platform = NPlatformManager::sm_Instance.Get();
    if (platform && !platform->DirtyNaverCafe()) {
        platform->SetDirtyNaverCafe(true);
        const eng::RuntimePlatform runtime = eng::Platform::GetDevice().Platform();
        if ((runtime == eng::RuntimePlatform::Android || runtime == eng::RuntimePlatform::IPhonePlayer) &&
            !NUserInstance::IsLockContent(NPolicyLockContent::LobbyPlug, true)) {
            eng::Platform::GetCommunityKit().StartHome();
        }
    }
    try {
        eng::Platform::GetNativeBridge().CallStatic("Analytics", "logEvent", {"tutorial_complete"});
    } catch (const std::exception& e) {
        eng::Log::Error("tutorial_complete event failed: {}", e.what());
    }
}

}  // namespace

eng::Task NSession::Process_TutorialStart(int tutorialIndex) {
    auto packet = std::make_shared<WebPacket::TutorialStart>();
    packet->SendPacket().TutorialIndex = tutorialIndex;
    packet->Send([packet, tutorialIndex] {
        const std::string& gameKey = packet->RecvPacket().game_key;
        NTutorialReplyHooks::OnTutorialStarted.Run(gameKey);
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->m_TutoGameKeys[tutorialIndex] = gameKey;
            AddTutorialState(*user, static_cast<std::uint32_t>(tutorialIndex), NTutorialState::TutorialStart);
        }
    });
    co_return;
}

eng::Task NSession::Process_TutorialClear(int clear_tutorial) {
    auto packet = std::make_shared<WebPacket::TutorialClear>();
    auto& request = packet->SendPacket();
    request.clearTutorialIndex = clear_tutorial;
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user && user->GetStageDepth(NStageDepth::Adventure) >= 3 &&
        clear_tutorial == NUserInstance::GetForceTutorial()) {
        ReportForcedTutorialCleared();
    }
    if (NTutorialReplyHooks::TutoRunQuery) {
        if (const auto run = NTutorialReplyHooks::TutoRunQuery()) {
            request.result.gameKey = run->gameKey;
            request.result.playTime = run->playTime;
        }
    }
    // The key of this tutorial's own start: the overlay that received it may be gone since (a tutorial cleared
    // in a later step than the one that started it).
    if (user) {
        if (const auto kept = user->m_TutoGameKeys.find(clear_tutorial); kept != user->m_TutoGameKeys.end()) {
            request.result.gameKey = kept->second;
        }
    }
    // Marked as it goes out, so that a trigger check before the answer already moves on to the next tutorial;
    // a refused or lost clear takes the mark back, and the tutorial is played and cleared again.
    bool marked = false;
    if (user && !user->IsTutorialClear(clear_tutorial)) {
        AddTutorialState(*user, static_cast<std::uint32_t>(clear_tutorial), NTutorialState::TutorialClear);
        RecountLastClearedTutorial(*user);
        marked = true;
    }
    const auto unmark = [clear_tutorial, marked] {
        NUserInstance* refused = NUserInstance::sm_Instance.Get();
        // A logout meanwhile dropped the records: nothing to take back, and no list to make.
        if (!marked || !refused || !refused->m_Tutolist) {
            return;
        }
        for (NetTutorialInfo& info : *refused->m_Tutolist) {
            if (info.TutorialIndex == static_cast<std::uint32_t>(clear_tutorial)) {
                info.TutorialState = static_cast<NTutorialState>(
                    static_cast<std::int32_t>(info.TutorialState) &
                    ~static_cast<std::int32_t>(NTutorialState::TutorialClear));
            }
        }
        RecountLastClearedTutorial(*refused);
    };
    packet->Send([packet, clear_tutorial] {
        const NetGameResultInfo& result = packet->RecvPacket().game_result;
        if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
            stage->ResultGameData().Clear();
            // The result block stays alive with the reply that holds it.
            stage->ResultGameData().SetbaseInfo(std::shared_ptr<const NetGameResultInfo>(packet, &result));
        }
        NUserInstance::ApplyRewardDatas(&result.reward_data_list);
        NTutorialReplyHooks::OnTutorialCleared.Run();
        NSessionHooks::OnWalletChanged.Run();
        if (NUserInstance* cleared = NUserInstance::sm_Instance.Get()) {
            cleared->m_TutoGameKeys.erase(clear_tutorial);
            AddTutorialState(*cleared, static_cast<std::uint32_t>(clear_tutorial),
                             NTutorialState::TutorialClear);
            NConfigManager::SetLastClearTutorialIndex(RecountLastClearedTutorial(*cleared));
        }
    }, unmark);
    co_return;
}

eng::Task NSession::Process_TutorialSkip(std::vector<std::uint32_t> skip_tuto_list) {
    auto packet = std::make_shared<WebPacket::TutorialSkip>();
    packet->SendPacket().skip_tuto_list = std::move(skip_tuto_list);
    packet->Send([packet] {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (user) {
            for (std::uint32_t index : packet->SendPacket().skip_tuto_list) {
                user->GetTutorialInfo(index).TutorialState =
                    static_cast<NTutorialState>(static_cast<std::int32_t>(NTutorialState::TutorialStart) |
                                                static_cast<std::int32_t>(NTutorialState::TutorialClear));
            }
            RecountLastClearedTutorial(*user);
        }
        NTutorialReplyHooks::OnTutorialSkipped.Run();
        if (NUserInstance* alive = NUserInstance::sm_Instance.Get()) {
            alive->ProcessTutorial();
        }
        NNotice::OpenNotice(NUtil::Localize("TUTO_SKIP"));
    });
    co_return;
}
