#pragma once

#include "client/app/MarketType.h"
#include "client/net/NRewardReposit.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/scene3d/Material.h"

#include <memory>
#include <string>
#include <vector>

#include <optional>

struct NItemData;

// The scene's constants object: values set with the scene data that the screens read.
class NConstants : public eng::Component {
    ENG_CLASS(NConstants, eng::Component)
public:
    static inline eng::Ref<NConstants> sm_Instance;
    // Audio source priorities (lower wins): music and ambience channels, and every one-shot sound.
    static inline int SOUND_PRIORITY_MUSIC = 0;
    static inline int SOUND_PRIORITY_EFFECT = 126;

    // Least seconds between two pause packets.
    static constexpr double PAUSE_PACKET_WAIT_TIME = 300.0;
    // The heroes that stand in for an enemy guild gate without defenders.
    static constexpr int GUILD_WAR_DEFENCE_FRONT_CARD_INDEX = 83;
    static constexpr int GUILD_WAR_DEFENCE_BACK_CARD_INDEX = 103;

    static constexpr const char* NScreenFadeGui_Path = "Resources/Prefabs/UI/Etc/NScreenFadeGuiPreFab.prefab";
    // The loading scenes' adverts by publisher: the tutorial advert and the general one.
    static constexpr const char* NAdTuto_Path = "Resources/Prefabs/UI/Adv/NAdvTuto001.prefab";
    static constexpr const char* NAdTuto_Path_Kelvoa = "Resources/Prefabs/UI/Adv/NAdvTuto001_TW.prefab";
    static constexpr const char* NAdTuto_Path_Tarn = "Resources/Prefabs/UI/Adv/NAdvTuto001_Tarn.prefab";
    static constexpr const char* NAd_Path = "Resources/Prefabs/UI/Adv/NAdv001.prefab";
    static constexpr const char* NAd_Path_TW = "Resources/Prefabs/UI/Adv/NAdv001_TW.prefab";
    static constexpr const char* NAd_Path_Tarn = "Resources/Prefabs/UI/Adv/NAdv001_Tarn.prefab";

    void Awake() override;
    void OnDestroy() override;

    // The effect spawned at every GUI click.
    std::optional<NObjectTemplate> m_GlobalClickEffect;
    // The market this build is made for.
    MarketType SLV_market = MarketType::AndroidMarket;
    // The camera's bloom material and radial-blur shader name.
    std::shared_ptr<eng::Material> BloomMaterial;
    std::string InGame_RadialBlur;
    // The frame rates the options dialog offers, in toggle order.
    std::vector<int> m_GameFrameValue{30, 60};
    // The game's number at the customer-service site, and how long one of its checks may take (seconds).
    int SLV_ssn = 51;
    float SLV_TimeOUT = 3.0f;

    // The item id that stands for a reward store's currency; 0 for the stores without one.
    static int GetWealthDataIndex(NRewardReposit reposit);
    // The item row of a reward store's currency; null for other stores or a missing row.
    static std::shared_ptr<const NItemData> GetWealthData(NRewardReposit reposit);
};

ENG_OPERATIONS(NConstants)
