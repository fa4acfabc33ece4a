#pragma once

#include <string>
#include <vector>

// One row of the cut-scene table: the scene, its flags and hero groups, and its ordered steps.
struct NCutSceneData {
    // A timed text line of a step.
    struct NCutText {
        std::string m_Text;
        std::string m_CardNameNs;
        float m_StartTime = 0.0f;
        float m_Duration = 0.0f;
        int m_VoicePath = 0;
        int m_CutGuiStep = 0;

        std::string GetCutTextNS() const;
        std::string GetCardNameNS() const;
        // The string-table text of the voice; empty without a table manager or an entry.
        std::string GetVoicePath() const;
    };
    // A timed sync entry of a step: an object, its hero group, a sync path and an animation.
    struct NCutSync {
        std::string m_ObjName;
        std::string m_SyncPath;
        int m_CardGroup = 0;
        int m_Mecanim = 0;
        int m_MecanimPath = 0;
        float m_StartTime = 0.0f;
    };
    // One step: its length, music, ambience, text lines and sync entries.
    struct NCutStep {
        float m_Duration = 0.0f;
        int m_BgmPathId = 0;
        int m_AmbiencePathId = 0;
        int m_GotoStepId = 0;
        // A path id, not a path.
        int m_CutGuiPath = 0;
        bool m_WaitStep = false;
        std::vector<NCutText> m_CutTextList;
        std::vector<NCutSync> m_CutSyncList;
    };

    int m_Index = 0;
    // The string-table id of the scene path.
    int m_ScenePathId = 0;
    std::string m_Subject;
    std::string m_BaseSyncPath;
    bool m_HideDeck = false;
    bool m_GoGame = false;
    bool m_RecoverBgm = false;
    std::vector<int> m_CardGroupList;
    std::vector<NCutStep> m_CutStepList;

    // The string-table text of the scene; empty without a table manager or an entry.
    std::string GetScenePath() const;
    // Rows are read-only; nothing to release.
    void Clear() {}
};
