#include "client/data/NCardData.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

// The hero table's pooled unit for stat work off the field: the unit is the battle's, so its pool is here.

namespace {

// The pooled dummy unit and whether a caller holds it now. Battle power builds one unit per hero it rates,
// so making and destroying a unit object for each would dominate the deck screens' cost.
eng::Ref<NPlayer> sm_DummyPlayer;
bool sm_DummyInUse = false;

void HideDummy(NPlayer& dummy) {
    dummy.SetTeamFlag(NTeamFlag::User);
    dummy.SetCollider(false);
    dummy.Owner().SetActive(false);
}

}  // namespace

NPlayer* NCardData::GetDummyPlayer() {
    if (NPlayer* pooled = sm_DummyPlayer.Get(); pooled && !sm_DummyInUse) {
        sm_DummyInUse = true;
        HideDummy(*pooled);
        return pooled;
    }
    eng::SceneObject* object = CreatePlayer();
    NPlayer* dummy = object ? object->GetComponent<NPlayer>() : nullptr;
    if (!dummy) {
        if (object) {
            eng::World::Destroy(object);
        }
        return nullptr;
    }
    HideDummy(*dummy);
    if (!sm_DummyPlayer) {
        sm_DummyPlayer = eng::Ref<NPlayer>(dummy);
        sm_DummyInUse = true;
    }
    return dummy;
}

void NCardData::ReturnDummyPlayer(NPlayer* dummyPlayer) {
    if (!dummyPlayer) {
        return;
    }
    if (dummyPlayer != sm_DummyPlayer.Get()) {
        eng::World::Destroy(&dummyPlayer->Owner());
        return;
    }
    // The next caller must not see this caller's hero or buffs.
    if (NAbilityBase* ability = dummyPlayer->m_Ability.Get()) {
        ability->ClearAblilityEff();
        ability->ClearBuffInstALL();
        // An inactive unit never flushes by itself: the removed buffs end here.
        ability->FlushBuffInst();
    }
    dummyPlayer->SetCardInst(nullptr);
    HideDummy(*dummyPlayer);
    sm_DummyInUse = false;
}
