#pragma once

#include "client/gui/NManagerBase.h"
#include "client/wire/NRollingReward.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace eng {
class AudioClip;
class CutScene;
}  // namespace eng
class NCoinPushDozer;
class NCoinRoller;
class NMainCamera;
struct NetEventInfo;

// The coin pusher's scene manager: the counts of the held coin-pusher record and their sync with the server,
// the coins it creates and scores, the two modes with their camera, the slot and its bonus effects, and the
// way back to the lobby. The screen and the board reach it through sm_CoinDozerManager.
class NCoinDozerManager : public NManagerBase {
    ENG_CLASS(NCoinDozerManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "Resources/scene/sceneCoindozer";

    ENG_ENUM_IN_CLASS(NCoinMode, std::int32_t, (Dozer)(Roll))
    ENG_ENUM_IN_CLASS(NCoinType, std::int32_t, (NormalCoin)(StarCoin)(WallCoin)(GoldCoin)(RubyCoin)(BoxCoin))
    ENG_ENUM_IN_CLASS(NRollingStep, std::int32_t, (None)(ReqRolling)(Rolling))

    // One registered delta of a coin kind.
    struct SendCoin {
        NCoinType coin_type = NCoinType::NormalCoin;
        int coin_cnt = 0;
    };

    static inline eng::Ref<NCoinDozerManager> sm_CoinDozerManager;
    static constexpr float COIN_SYNC_TIME = 10.0f;

    NRollingReward m_RollingReward = NRollingReward::Seven;
    eng::Ref<eng::SceneObject> m_CamDozerPos;
    eng::Ref<eng::SceneObject> m_CamDozerTar;
    eng::Ref<eng::SceneObject> m_CamRollPos;
    eng::Ref<eng::SceneObject> m_CamRollTar;
    eng::Ref<NMainCamera> m_MainCamera;
    eng::Ref<eng::CutScene> m_CutScene;
    NCoinMode m_CoinMode = NCoinMode::Dozer;
    float m_PreFixedTimeStep = 0.0f;
    float m_FixedTimeStep = 0.03f;
    std::vector<std::optional<NObjectTemplate>> m_CoinPrefabList;
    std::vector<eng::Ref<eng::SceneObject>> m_CoinLightList;
    float m_CoinLightTime = 0.0f;
    std::optional<NObjectTemplate> m_CoinScoreGuiPrefab;
    NRollingStep m_RollingStep = NRollingStep::None;
    std::vector<eng::Ref<NCoinRoller>> m_CoinRollerList;
    std::shared_ptr<eng::AudioClip> m_RollingSound;
    int m_RubyRewardCount = 0;
    int m_GoldRewardCount = 0;
    std::map<NCoinType, SendCoin> m_SendCoins;
    int m_CoinChain = 0;
    eng::Ref<NCoinPushDozer> m_CoinPushDozer;
    float m_ProcRollRewardTime = 0.0f;
    int m_BuffWallCount = 0;
    float m_BuffWallTime = 0.0f;
    int m_BuffWallStep = 0;
    int m_BuffSevenCount = 0;
    float m_BuffSevenTime = 0.0f;
    float m_BuffSevenSpawnTime = 0.0f;
    std::vector<eng::Ref<eng::SceneObject>> m_WallObjList;
    std::vector<eng::Vector3> m_WallPosList;
    float m_fCoinSyncAcc = COIN_SYNC_TIME;
    eng::Ref<eng::SceneObject> m_CoinPlatform;
    bool m_ActiveDozer = false;

    // The held coin-pusher record (the store's own, found again at every use, since a full list from the
    // server replaces the store's records); none without a running coin-pusher event.
    NetEventInfo* EventInfo() const;

    NCoinMode CoinMode() const { return m_CoinMode; }
    void SetCoinModeValue(NCoinMode mode) { m_CoinMode = mode; }
    NRollingStep RollingStep() const { return m_RollingStep; }
    // The counts of the held record; 0 without one, and writing without one does nothing.
    int Count(NCoinType coinType) const;
    void SetCount(NCoinType coinType, int value);
    int NorCoin() const { return Count(NCoinType::NormalCoin); }
    void SetNorCoin(int value) { SetCount(NCoinType::NormalCoin, value); }
    int StarCoin() const { return Count(NCoinType::StarCoin); }
    void SetStarCoin(int value) { SetCount(NCoinType::StarCoin, value); }
    int AddBox() const { return Count(NCoinType::BoxCoin); }
    void SetAddBox(int value) { SetCount(NCoinType::BoxCoin, value); }
    int AddRuby() const { return Count(NCoinType::RubyCoin); }
    void SetAddRuby(int value) { SetCount(NCoinType::RubyCoin, value); }
    int AddGold() const { return Count(NCoinType::GoldCoin); }
    void SetAddGold(int value) { SetCount(NCoinType::GoldCoin, value); }
    // The largest count of a kind; 0 for a kind without a count.
    static int CoinCap(NCoinType coinType);
    int GetRubyRewardCount();
    int GetGoldRewardCount();

    // Changes a count within its cap and registers what changed. False for an unknown kind, for spending
    // more than held, and for a gain of which nothing fitted under the cap.
    bool AddCoin(NCoinType coinType, int addCount);
    void SpawnCoin(NCoinType coinType, const eng::Vector3& spawnPos);
    std::optional<NObjectTemplate> GetCoinPrefab(NCoinType coinType) const;
    void UpdateCoinLight();
    bool UseCoinLight();
    void CoinScore(NCoinType coinType, const eng::Vector3& scorePos);

    void RegistCoinSend(NCoinType coin, int change);
    int GetCoinCnt(NCoinType coin) const;
    void ClearCoinSend();
    void Update_EventCoindozer(bool bForce);
    void Req_EventCoindozer();
    // The delta of a kind sent and not answered yet; it goes back into the registry when its request gets no
    // answer.
    int GetInFlightCoinCnt(NCoinType coin) const;

    void SetCoinMode(NCoinMode coinMode);
    void SetCameraMode(NCoinMode coinMode);
    void ChangeToPreSceneStage();
    void ExeChangeToPreSceneStage();
    void InitCoinPlatform();

    // The slot and its effects.
    void BeginRolling();
    void PlayRollingReward(NRollingReward rollingReward);
    void EndRolling();
    void ProcBuffSeven();
    void ProcBuffWall();
    // Whether the cut-scene of the scene's start is playing.
    bool IsCutScenePlaying() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The built-in scene with its board, screen and templates (NCoinDozerScene.cpp); the reply hooks.
    static void RegisterScene();

private:
    void RefreshScreen() const;
    void ServeRollReward();
    void OnSyncAnswered(std::uint64_t sync, bool answered);
    eng::Task LeaveCo();

    // The deltas of each sync under way, by its number.
    std::map<std::uint64_t, std::map<NCoinType, int>> m_InFlight;
    std::uint64_t m_SyncCount = 0;
    // The number of the held record, taken at the scene's start.
    std::optional<std::uint32_t> m_EventNum;
};

ENG_OPERATIONS(NCoinDozerManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ExeChangeToPreSceneStage),
               ENG_OP(BeginRolling), ENG_OP(EndRolling))
