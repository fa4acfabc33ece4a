#pragma once

#include "client/app/NManagerBase.h"

#include <memory>

class NCardInstance;
class NItemInstance;

// The devil crystal scene's manager: contracting a crystal to the hero shown (the session's selected hero)
// and cancelling the contract, paid or with free passes.
class NDevilCrystalManager : public NManagerBase {
    ENG_CLASS(NDevilCrystalManager, NManagerBase)
public:
    static inline eng::Ref<NDevilCrystalManager> sm_Instance;

    // The crystal a contract or cancel is being asked for.
    std::shared_ptr<NItemInstance> TryContractItem;

    void Awake() override;
    void OnDestroy() override;

    // The hero the scene shows; none without a session or when it is not in the collection.
    static std::shared_ptr<NCardInstance> ShownHero();

    // Asks to contract the crystal to the hero: first whether to replace a crystal the hero wears (or to give
    // one to a core hero), then the gold price.
    void AskContract(std::shared_ptr<NItemInstance> itemInst);
    void CheckContract();
    void TryContractPopup();
    // Sends the contract when the gold covers the price (the balance check's box shows a shortage).
    void TryContract();
    // The paid cancel, after the unequip popup's price confirmation: checked against the rubies and the
    // crystal the hero wears.
    void TryUnContract(std::shared_ptr<NItemInstance> itemInst);
    void TryUnContract();
    // The cancel with a free pass, for the crystal the session's item selection names.
    virtual void SendUnEquipByFreeTicket();
    void ChangeToSkillEnhance();
};

ENG_OPERATIONS(NDevilCrystalManager, ENG_OP(CheckContract), ENG_OP(TryContractPopup), ENG_OP(TryContract),
               ENG_OP(SendUnEquipByFreeTicket), ENG_OP(ChangeToSkillEnhance))
