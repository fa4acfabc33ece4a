/*
 * Draws one defence tool as a hero card row and passes a tap on to the dialog. Setting a tool
 * redraws the row: the tool's data gives an index, the invasion store turns that into the owned
 * card, and a unit kept only for stats is built from the card. The unit's ability then goes to
 * SetAbility, while the portrait comes from the card data.
 */
#include "client/modes/invade/NInvadeDefenceToolObjGui.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/modes/invade/NDefenceToolInstance.h"
#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/modes/invade/NPanelInvadeDefenceToolDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiSprite.h"

void NInvadeDefenceToolObjGui::SetDefenceToolInstance(std::shared_ptr<NDefenceToolInstance> tool) {
    m_DefenceToolInstance = std::move(tool);
    UpdateInvadeDefenceToolObjGui();
}

void NInvadeDefenceToolObjGui::UpdateInvadeDefenceToolObjGui() {
    // A missing tool and a tool without data both end as null here, and the row then keeps what it
    // drew before.
    const NInvadeDefenceToolData* row =
        m_DefenceToolInstance ? m_DefenceToolInstance->InvadeDefenceToolData().get() : nullptr;
    if (!row) {
        return;
    }
    const int id = row->m_Index;
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    // The owned tool as a card; none when the player does not own it.
    const std::shared_ptr<NCardInstance> owned =
        invade ? invade->CreateDefenceToolCardInstance(static_cast<std::uint32_t>(id)) : nullptr;
    // The store's card is already of the tool's current grade, at the owned level, enchant and evolve.
    const std::shared_ptr<const NCardData> gradeRow = owned ? owned->CardData() : nullptr;
    NPlayer* unit = m_Player.Get();
    if (owned && unit) {
        // This has to come before BuildAbility, which works from the card the unit holds.
        unit->BuildPlayerNoModel(owned);
    }
    // A tool not owned keeps whatever card the unit held for its stats.
    if (unit && unit->m_Ability.Get() && unit->CardInst()) {
        unit->m_Ability->BuildAbility(unit->CardInst());
    }
    if (unit) {
        SetAbility(unit->m_Ability.Get());
    }
    if (eng::GuiSprite* picture = m_CardPic.Get()) {
        // The data of the owned card wins; a tool the player does not own takes the card data of
        // its own table row. When neither exists the picture stays unchanged.
        const std::shared_ptr<const NCardData> shown = gradeRow ? gradeRow : row->CardData();
        if (shown) {
            // Without an atlas the picture keeps the one it has and only the sprite name changes.
            if (const auto atlas = shown->GetCardAtlas(false)) {
                picture->SetAtlasName(atlas->path);
            }
            picture->SetSpriteName(shown->GetCardSpriteName(false));
        }
    }
}

void NInvadeDefenceToolObjGui::OnClick_SelectDefenceTool() {
    if (NPanelInvadeDefenceToolDlg* dialog = NPanelInvadeDefenceToolDlg::sm_Instance.Get()) {
        dialog->SetSelectDefenceTool(m_DefenceToolInstance);
    }
}

void NInvadeDefenceToolObjGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NInvadeDefenceToolObjGui>();
        auto* picture = root.AddComponent<eng::GuiSprite>();
        picture->SetDimensions(300, 64);
        // Collider, picture and button share the root object, so the row itself takes the tap and
        // not one of its children.
        picture->SetCollider(true);
        row->m_CardPic = eng::Ref<eng::GuiSprite>(picture);
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(row, "OnClick_SelectDefenceTool");
        row->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", 120.0f, 0.0f, 200));
        row->TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxLevel", 120.0f, -24.0f, 120));
        row->BindLabels();
        // Each row gets a unit of its own, so working out one tool's stats does not disturb
        // another row.
        row->m_Player = NInvadeGuiParts::AddStatsUnit(root, "Player");
    });
}
