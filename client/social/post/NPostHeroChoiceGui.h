#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

class NUpdateCardInstInfo;

// The post box's hero choice: the hero cards of a choice post, one of which the player picks. Hero cards
// also read whether it is open (the tutorial's recommended mark).
class NPostHeroChoiceGui : public NGuiBase {
    ENG_CLASS(NPostHeroChoiceGui, NGuiBase)
public:
    static inline eng::Ref<NPostHeroChoiceGui> sm_Instance;

    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardList;
    // The chosen card.
    eng::Ref<NUpdateCardInstInfo> m_SelectCard;

    // The card's hero row becomes the choice: the post box model keeps its index, exactly the dialog's cards
    // of that row are marked.
    void SetSelectCard(NUpdateCardInstInfo* card);
    // The same for the dialog's card of that row, when it shows one.
    void SetChoiseCardInfo(int cardIndex);
    // Sends the choice: the post box model's waiting post with the chosen hero row. Nothing before a choice;
    // the answer closes the dialog.
    void OnClick_Choice();

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPostHeroChoiceGui, ENG_OP(OnClick_Choice))
