#pragma once

#include "client/data/NTowerData.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <optional>

class NCardInstance;

// The tower store: the player's towers and their data.
class NInfiniteInven : public eng::Component {
    ENG_CLASS(NInfiniteInven, eng::Component)
public:
    static inline eng::Ref<NInfiniteInven> sm_Instance;

    void Awake() override;
    // Dirty, and the tower the player looked at last (the saved "N_LAST_TOWER").
    void Start() override;
    void OnDestroy() override;

    // The information must be asked again.
    bool DirtyFlag() const { return _dirtyFlag; }
    void SetDirtyFlag(bool dirty) { _dirtyFlag = dirty; }
    // When the server changes the pattern; MinValue until the first answer.
    eng::DateTime NextUpdateTime() const { return m_NextUpdateTime; }
    void SetNextUpdateTime(eng::DateTime time) { m_NextUpdateTime = time; }
    // Asks for the tower information when it is dirty or the pattern's update time has passed (at most once
    // in 5 seconds), or when the calendar day changed since the last ask. True when a request went out;
    // without a session nothing goes out and the information stays due.
    bool Request_InfinityTowerInfo();
    // A failed information request leaves the information due again.
    void OnInfoRequestFailed() { _dirtyFlag = true; }

    // The tower data, or nothing before the towers' answer arrived.
    const std::optional<NTowerData>& TowerData() const { return m_TowerData; }
    void SetTowerData(std::optional<NTowerData> data) { m_TowerData = data; }
    // The tower mode selected is the angel tower (else the dragon tower).
    bool IsAngelTower = true;
    // The hero may join a troop of the current tower: a hero of the two factions that enter every tower, or
    // one of the tower's attribute; never without the tower's row or the hero's.
    bool CheckTowerAttribute(const NCardInstance* cardInst) const;
    // The highest floors cleared of the infinity and gold towers, the monster pattern and when it changes.
    int m_InfinityClearStage = 0;
    int m_DragonClearStage = 0;
    int m_MonsterPattern = 0;
    eng::DateTime m_NextUpdateTime;
    // The 0-based floor of the last tower stage started; the result's repeat and next buttons start from it.
    int LastTryFloor() const { return m_LastTryFloor; }
    void SetLastTryFloor(int floor) { m_LastTryFloor = floor; }
    // The first stage of the pattern for the tower last started from the select scene; the result screen's
    // next and repeat buttons start from it.
    int m_StageOffset = 0;
    // When the information was last asked; MinValue: never.
    eng::DateTime m_LastReqInfoTime = eng::DateTime::MinValue();

    // Forgets the account's towers; the next account's information is due at once.
    void Clear() {
        _dirtyFlag = true;
        m_LastReqInfoTime = eng::DateTime::MinValue();
        m_StageOffset = 0;
        m_TowerData.reset();
        IsAngelTower = true;
        m_InfinityClearStage = 0;
        m_DragonClearStage = 0;
        m_MonsterPattern = 0;
        m_NextUpdateTime = eng::DateTime();
        m_LastTryFloor = 0;
    }

private:
    bool _dirtyFlag = false;
    std::optional<NTowerData> m_TowerData;
    int m_LastTryFloor = 0;
};

ENG_OPERATIONS(NInfiniteInven)
