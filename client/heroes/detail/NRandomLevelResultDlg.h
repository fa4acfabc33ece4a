#pragma once

#include "client/gui/NGuiBase.h"

#include <array>
#include <memory>

class NCardInstance;
namespace eng {
class GuiLabel;
}

// The result of a random level step: the hero's level and six base stats before and after, with each gain,
// and the reports of a hero that has just reached the top level.
class NRandomLevelResultDlg : public NGuiBase {
    ENG_CLASS(NRandomLevelResultDlg, NGuiBase)
public:
    // The template both random level-up presentations push: the hero screen's and the detail stage's.
    static constexpr const char* kPath = "bundle/gui/hero/NRandomLevelResultDlg.prefab";

    static void RegisterTemplate();

    eng::Ref<eng::GuiLabel> m_txBeforeLevel;
    eng::Ref<eng::GuiLabel> m_txAfterLevel;
    eng::Ref<eng::GuiLabel> m_txAddLevel;
    eng::Ref<eng::GuiLabel> m_txBeforeLife;
    eng::Ref<eng::GuiLabel> m_txAfterLife;
    eng::Ref<eng::GuiLabel> m_txAddLife;
    eng::Ref<eng::GuiLabel> m_txBeforeMana;
    eng::Ref<eng::GuiLabel> m_txAfterMana;
    eng::Ref<eng::GuiLabel> m_txAddMana;
    eng::Ref<eng::GuiLabel> m_txBeforeDamage;
    eng::Ref<eng::GuiLabel> m_txAfterDamage;
    eng::Ref<eng::GuiLabel> m_txAddDamage;
    eng::Ref<eng::GuiLabel> m_txBeforeArmor;
    eng::Ref<eng::GuiLabel> m_txAfterArmor;
    eng::Ref<eng::GuiLabel> m_txAddArmor;
    eng::Ref<eng::GuiLabel> m_txBeforeAp;
    eng::Ref<eng::GuiLabel> m_txAfterAp;
    eng::Ref<eng::GuiLabel> m_txAddAp;
    eng::Ref<eng::GuiLabel> m_txBeforeApRegist;
    eng::Ref<eng::GuiLabel> m_txAfterApRegist;
    eng::Ref<eng::GuiLabel> m_txAddApRegist;

    // Every label empty.
    void Awake() override;
    // Fills the dialog and gives the hero the experience updateExp; the "before" figures are the hero's as
    // it stands. Called once per gain.
    void UpdateRandomLevelResultDlg(std::shared_ptr<NCardInstance> cardInst, int updateExp);
    // The same with the "before" figures at beforeExp: the random level answer gives the hero its new
    // experience before any screen presents it, so the presentations hand over the experience it had.
    void UpdateRandomLevelResultDlg(std::shared_ptr<NCardInstance> cardInst, int beforeExp, int updateExp);
    // The hero last filled in, while it lives, and its experience: for the presentations' callers.
    std::shared_ptr<NCardInstance> CardInst() const { return m_CardInst.lock(); }
    int UpdateExp() const { return m_UpdateExp; }

private:
    // The 21 labels, level row first, each row before, after and gain.
    std::array<eng::GuiLabel*, 21> AllLabels() const;

    std::weak_ptr<NCardInstance> m_CardInst;
    int m_UpdateExp = 0;
};

ENG_OPERATIONS(NRandomLevelResultDlg)
