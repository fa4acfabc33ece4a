#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>

class NCardInstance;
class NItemInstance;
class NMainCamera;
class NPlayer;

// The devil crystal scene's manager: contracting a crystal to the hero shown (the session's selected hero)
// and cancelling the contract, paid or with free passes.
class NDevilCrystalManager : public NManagerBase {
    ENG_CLASS(NDevilCrystalManager, NManagerBase)
public:
    static inline eng::Ref<NDevilCrystalManager> sm_Instance;

    // The sample bundle's scene (NDevilCrystalScenes.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneDevilCrystal";
    static void RegisterScene();

    // The crystal a contract or cancel is being asked for.
    std::shared_ptr<NItemInstance> TryContractItem;
    // The scene's hero model and the hero it shows, once found; the camera and the two objects whose
    // positions place it and give its target; the crystal model's place.
    eng::Ref<NPlayer> m_Player;
    std::shared_ptr<NCardInstance> m_CardInstance;
    eng::Ref<NMainCamera> m_MainCamera;
    eng::Ref<eng::SceneObject> m_CamPosObj;
    eng::Ref<eng::SceneObject> m_CamTarPosObj;
    eng::Ref<eng::SceneObject> m_DevilCrystalAttachObj;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A hero model standing idle at full life and mana, as the devil crystal scenes show their hero.
    static void StandPlayer(NPlayer& player, const std::shared_ptr<NCardInstance>& hero);
    // The session's hero in the scene, and the item dialog of a crystal the item scene handed over.
    void UpdatePlayer();
    eng::Task UpdateSceneDetail(std::shared_ptr<NCardInstance> hero);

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
    // An older paid cancel question; the unequip popup asks its own.
    void AskUnContract(std::shared_ptr<NItemInstance> itemInst);
    // The result widget over the root screen, for that crystal; nothing without its template.
    void OnProcess_DevilItemContract(std::shared_ptr<NItemInstance> itemInst);

    // Back: the stage below, the hero's detail when that is the hero screen; nothing while a fade runs.
    void ChangeToPrep();
    void ChangeToSkillEnhance();
    void ChangeToDevilCrystalEnhance();
    void ChangeToPresent();
    void ChangeToLobby();
};

ENG_OPERATIONS(NDevilCrystalManager, ENG_OP(CheckContract), ENG_OP(TryContractPopup), ENG_OP(TryContract),
               ENG_OP(SendUnEquipByFreeTicket), ENG_OP(TryUnContract), ENG_OP(ChangeToPrep),
               ENG_OP(ChangeToSkillEnhance), ENG_OP(ChangeToDevilCrystalEnhance), ENG_OP(ChangeToPresent),
               ENG_OP(ChangeToLobby))
