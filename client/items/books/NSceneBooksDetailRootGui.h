#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <memory>

struct NCardData;

// One hero of the hero book, with the way to special compose it.
class NSceneBooksDetailRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneBooksDetailRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneBooksDetailRootGui> sm_Instance;

    // The hero row the book shows.
    std::shared_ptr<const NCardData> m_CardData;

    void Awake() override;
    void OnDestroy() override;

    // Goes to special compose for the shown hero. A stale hero collection is read again first, so that the
    // compose screen picks its materials from the heroes the server holds: the hero inventory's answer
    // runs this again (`ProceedAfterHeroRefresh`).
    void OnClick_SpecialCompose();
    // The hero inventory's answer: the special compose this screen asked the refresh for goes on. Only a
    // refresh this screen asked for moves it on; any other answer leaves the screen where it is.
    void ProceedAfterHeroRefresh();

private:
    bool m_WaitsForHeroes = false;
};

ENG_OPERATIONS(NSceneBooksDetailRootGui, ENG_OP(OnClick_SpecialCompose))
