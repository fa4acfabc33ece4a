#pragma once

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NCardInstance.h"
#include "client/base/TroopType.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace eng {
class GuiLabel;
class GuiSprite;
}

// The deck edit dialog of one hero: put it into the troop, take it out, or make it the leader.
class NHeroDeckEditDlg : public NGuiBase {
    ENG_CLASS(NHeroDeckEditDlg, NGuiBase)
public:
    static inline eng::Ref<NHeroDeckEditDlg> sm_Instance;

    eng::Ref<eng::GuiSprite> m_BtnDeckIn;
    eng::Ref<eng::GuiSprite> m_BtnDeckOut;
    eng::Ref<eng::GuiSprite> m_BtnDeckMove;
    eng::Ref<eng::GuiLabel> m_HeroName;
    // The hero's card is made from m_objInfoPrefab under m_wgInfoBase when the dialog is created.
    eng::Ref<eng::SceneObject> m_wgInfoBase;
    std::optional<NObjectTemplate> m_objInfoPrefab;
    eng::Ref<NUpdateCardInstInfo> m_CardInstInfo;
    std::shared_ptr<NCardInstance> m_CardInst;
    // The hero's slot in the selected troop; 0 when it stands outside it.
    std::uint8_t m_DeckSlot = 0;
    TroopType m_TroopType = TroopType::None;

    void Awake() override;
    // The name label takes the card's name, drawn by Init when the dialog was opened.
    void Start() override;
    void OnDestroy() override;

    void Init(TroopType troopType, std::shared_ptr<NCardInstance> cardInst);
    void OnClick_DeckIn();
    void OnClick_DeckOut();
    void OnClick_Reader();
};

ENG_OPERATIONS(NHeroDeckEditDlg, ENG_OP(OnClick_DeckIn), ENG_OP(OnClick_DeckOut), ENG_OP(OnClick_Reader))
