#pragma once

#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"

#include <memory>
#include <vector>

struct NPostInstance;
class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
}

// The post box's hero choice: the hero cards of a choice post, one of which the player picks. Hero cards
// also read whether it is open (the tutorial's recommended mark).
class NPostHeroChoiceGui : public NGuiBase {
    ENG_CLASS(NPostHeroChoiceGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/post/Post_HeroChoice.prefab";
    static inline eng::Ref<NPostHeroChoiceGui> sm_Instance;

    // The card grid and its scroll view.
    eng::Ref<eng::SceneObject> mGrid;
    eng::Ref<eng::SceneObject> mScrollView;

    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardList;
    // The chosen card, and the line that names it.
    eng::Ref<NUpdateCardInstInfo> m_SelectCard;
    eng::Ref<eng::GuiLabel> m_TxChoice;

    // The card's hero row becomes the choice: the post box model keeps its index, exactly the dialog's cards
    // of that row are marked.
    void SetSelectCard(NUpdateCardInstInfo* card);
    // The same for the dialog's card of that row, when it shows one.
    void SetChoiseCardInfo(int cardIndex);
    // Sends the choice: the post box model's waiting post with the chosen hero row. Nothing before a choice;
    // the answer closes the dialog.
    void OnClick_Choice();
    // The select button: with a chosen card, asks "PERIOD_HERO_CHOICE" first; yes sends the choice.
    void OnClick_Select();

    // The item kinds whose post offers a hero to choose.
    static bool IsHeroChoice(NItemType type);
    // Opens the choice of a hero choice post: the post waits in the post box model for the pick, the cards
    // (marked as the post's) show the heroes of its box's chance table, a tap choosing one. Null without a
    // manager, a template or a box row.
    static NPostHeroChoiceGui* Open(std::shared_ptr<const NPostInstance> post);
    static void RegisterTemplate();

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPostHeroChoiceGui, ENG_OP(OnClick_Choice), ENG_OP(OnClick_Select))
