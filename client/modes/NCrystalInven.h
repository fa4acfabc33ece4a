#pragma once

#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <map>

// The crystal dungeons' state by chapter: the charge point that opens a chapter's dungeon and when it can be
// entered again.
class NCrystalInven : public eng::Component {
    ENG_CLASS(NCrystalInven, eng::Component)
public:
    static inline eng::Ref<NCrystalInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    void SetCrystalChargePoint(int chapter, int point) { m_ChargePoints[chapter] = point; }
    // 0 for a chapter the server has not reported.
    int GetCrystalChargePoint(int chapter) const;
    void SetCrystalEnterTime(int chapter, eng::DateTime time) { m_EnterTimes[chapter] = time; }
    eng::DateTime GetCrystalEnterTime(int chapter) const;
    // Forgets every chapter: the next account starts from the server's values.
    void Clear();

private:
    std::map<int, int> m_ChargePoints;
    std::map<int, eng::DateTime> m_EnterTimes;
};

ENG_OPERATIONS(NCrystalInven)
