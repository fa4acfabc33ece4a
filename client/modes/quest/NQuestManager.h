#pragma once

#include "client/gui/NManagerBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class NMainCamera;
class NQuestInstance;
class NQuestWorldMap;

// The quest scene's manager: shows one quest page's map at a time, moves the camera over it, opens the
// quest dialogs and leaves the scene.
class NQuestManager : public NManagerBase {
    ENG_CLASS(NQuestManager, NManagerBase)
public:
    static inline eng::Ref<NQuestManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/quest/sceneQuest";
    // The scene and the templates of its screens and dialogs.
    static void RegisterScene();

    std::optional<NObjectTemplate> m_QuestStartDlgPrefab;
    std::optional<NObjectTemplate> m_QuestConditionDlgPrefab;
    std::optional<NObjectTemplate> m_QuestNamePrefab;
    eng::Ref<NMainCamera> m_MainCamera;
    // The camera's position relative to a marker it zooms to.
    eng::Vector3 m_ZoomOffset{0.0f};
    // Entry p - 1 is the map of page p.
    std::vector<std::string> m_WorldPathList;

    int SelectedQuestPage() const { return m_SelectedQuestPage; }
    NQuestWorldMap* QuestWorldMap() const { return m_QuestWorldMap.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ChangeToHero() override;

    void InitQuest(int page);
    void OpenQuestPage(int page);
    // Binds every marker of the shown map to its quest in the store and redraws it.
    void UpdateQuestState();
    void ClearQuestWorldMap();
    void OpenQuestStartDlg(const std::shared_ptr<NQuestInstance>& questInst);
    void ZoomOut();
    void ZoomIn(int questIndex);
    void ChangeToPreStage();
    void ChangeToDetail();

private:
    int m_SelectedQuestPage = 0;
    eng::Ref<NQuestWorldMap> m_QuestWorldMap;
};

ENG_OPERATIONS(NQuestManager, ENG_OP(ZoomOut), ENG_OP(ChangeToPreStage), ENG_OP(ChangeToDetail),
               ENG_OP(UpdateQuestState))
