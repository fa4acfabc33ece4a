#pragma once

#include "client/battle/screen/NSceneGameRootGui.h"

#include <string>

class NVitalGauge;

// The raid battle's screen: the battle screen with the time left of the raid's limit, the damage score and
// a boss gauge placed in the screen (never loaded nor dropped).
class NSceneRaidGameRootGui : public NSceneGameRootGui {
    ENG_CLASS(NSceneRaidGameRootGui, NSceneGameRootGui)
public:
    static constexpr const char* kRaidPath = "Resources/GUI/NSceneRaidGameRootGui";
    static void RegisterTemplate();

    eng::Ref<NVitalGauge> m_RaidBossVitalGauge;
    eng::Ref<eng::GuiLabel> m_TxRaidScore;

    void Start() override { NSceneGameRootGui::Start(); }
    // Attaches the boss to the placed gauge; the stage name, progress and drop icons stay.
    void CreateBossVitalGauge(NPlayer* nPlayer) override;
    void ClaerBossVitalGaugeObj() override {}
    // The base update, then the enemy side's damage total of this battle as the score.
    void Update() override;
    // The time left of the raid's limit for the play time, "MM:SS"; 0 once the limit has passed.
    void SetTime(float fTime) override;
    const std::string& RemainText() const { return m_RemainText; }
    static std::string RemainTextOf(float fTime);

private:
    std::string m_RemainText;
};

ENG_OPERATIONS(NSceneRaidGameRootGui)
