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

    // Goes to special compose for the shown hero; a stale hero collection is read again first, so that the
    // compose screen picks its materials from the heroes the server holds.
    void OnClick_SpecialCompose();
};

ENG_OPERATIONS(NSceneBooksDetailRootGui, ENG_OP(OnClick_SpecialCompose))
