#pragma once

#include "client/battle/NGameManager.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/realtime/units/NRealTurnAbility.h"
#include "client/battle/screen/NBuffPresentGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/World.h"
#include "tests/client/battle/ability/BuffFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace bufftypes {

// A battle field for the battle's own buff kind: units of both sides with the battle's ability and an AI,
// a battle manager (effects and banners show in battle only) and the GUI camera the banners float under.
class BuffKindTest : public buffs::BuffFixture {
protected:
    void SetUp() override {
        BuffFixture::SetUp();
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        NBuffPresentGui::RegisterTemplates();
        m_Camera = eng::SceneObject::Create("UI Camera");
        m_Battle = eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
    }

    // A unit of the fixture's card with its ability and AI; a test may ask for a unit kind of its own.
    template <class Unit = NPlayer>
    Unit* Fighter(NTeamFlag team) {
        return FighterOf<Unit, NRealTurnAbility>(team);
    }

    // The row added to the unit as a skill or item would add it.
    std::shared_ptr<NBuffInstance> Add(NPlayer* unit, int row, bool active, NPlayer* caster,
                                       NPlayer* target = nullptr) {
        return unit->m_Ability->AddBuffInstance(caster, target, m_Data->FindBuffData(row), nullptr, nullptr,
                                                eng::Vector3{0.0f}, active, false);
    }
    static NRealTurnBuffInstance& Real(const std::shared_ptr<NBuffInstance>& buff) {
        return static_cast<NRealTurnBuffInstance&>(*buff);
    }

    // The texts of the banners floating now, in order.
    std::vector<std::string> Banners() const {
        std::vector<std::string> texts;
        for (int i = 0; i < m_Camera->ChildCount(); ++i) {
            if (auto* popup = m_Camera->GetChild(i)->GetComponent<NBuffPresentGui>()) {
                texts.push_back(popup->m_BuffString);
            }
        }
        return texts;
    }
    void ClearBanners() {
        for (int i = m_Camera->ChildCount() - 1; i >= 0; --i) {
            eng::World::DestroyImmediate(m_Camera->GetChild(i));
        }
    }

    eng::SceneObject* m_Camera = nullptr;
    NGameManager* m_Battle = nullptr;

    // A fighter whose unit and ability are of the test's own kinds.
    template <class Unit, class Ability>
    Unit* FighterOf(NTeamFlag team) {
        eng::SceneObject* object = eng::SceneObject::Create("Fighter");
        auto* unit = object->AddComponent<Unit>();
        auto* ability = object->AddComponent<Ability>();
        auto* ai = object->AddComponent<NAiBase>();
        unit->m_Ability = ability;
        unit->m_Ai = ai;
        ability->m_Player = unit;
        ai->m_Player = unit;
        NetCardInfo record(kCard);
        record.card_seq = ++m_Seq;
        unit->SetCardInst(std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record)));
        unit->SetTeamFlag(team);
        return unit;
    }
};

}  // namespace bufftypes
