#pragma once

#include "client/gui/NManagerBase.h"

#include <vector>

struct NBookInfoData;

// The hero book scene's manager, for every generation of its root screen: the stage on the history, the
// collection state asked for at start, and the ways out.
class NGameBooksManager : public NManagerBase {
    ENG_CLASS(NGameBooksManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneBook";
    static inline eng::Ref<NGameBooksManager> sm_Instance;

    void ChangeToDetail();
    void ChangeToItemCombine();
    // Back to the stage under this one; nothing during a screen fade.
    void ChangeToPreSceneStage();
    // The card indexes of a page's released heroes (its groups in king, executor, epic, normal order),
    // each once; none for no page.
    static std::optional<std::vector<int>> Effective_CardIndex(const NBookInfoData* book_info);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The sample scene with its screen's templates (NGameBooksScene.cpp).
    static void RegisterScene();
};

ENG_OPERATIONS(NGameBooksManager, ENG_OP(ChangeToDetail), ENG_OP(ChangeToItemCombine),
               ENG_OP(ChangeToPreSceneStage))
