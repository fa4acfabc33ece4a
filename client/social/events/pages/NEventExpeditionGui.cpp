/*
 * Draws the running event's achievement on the tiles and moves the marker over them. UpdateGui
 * goes from the event record to the achievement and on to its data row, places the marker or hands
 * a gained step to MovePlayer, and then fills the tiles. MovePlayer only records the two ends of a
 * walk; Update carries it out frame by frame, towards positions from GetBlockPos. The id and step
 * of the last draw are kept, so UpdateGui starts a walk only when the same achievement has
 * advanced between two draws.
 */
#include "client/social/events/pages/NEventExpeditionGui.h"

#include "client/data/NAchieveData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/pages/NEventMissionObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

void NEventExpeditionGui::Start() {
    UpdateGui();
}

int NEventExpeditionGui::MissionId(const NetEventInfo& info) {
    // The sign is judged after the cast to 32 bits, so a value that is negative there falls to
    // Data1 just as 0 does: eventNum 0 with Data1 512 gives 512.
    const auto number = static_cast<std::int32_t>(info.eventNum);
    return number > 0 ? number : info.Data1;
}

void NEventExpeditionGui::UpdateGui() {
    NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
    // A fresh list's answer redraws the window's pages, which comes back here.
    if (!achievements || achievements->Request_AchieveList(false) || !NEventInven::sm_Instance) {
        return;
    }
    const NetEventInfo* record = RunningEvent(m_EventType);
    if (!record) {
        return;
    }
    m_EventInfo = record;
    if (eng::GuiLabel* label = m_TxEventTime.Get()) {
        label->SetText(PeriodDates(*record));
    }
    const int id = MissionId(*record);
    const NAchieveInven::AchieveInstance* mission = id > 0 ? achievements->FindAchieveInstances(id) : nullptr;
    if (!mission) {
        return;
    }
    // A walk needs the same achievement as in the last draw and a higher step: from LastStep 2 to
    // step 4 the marker walks two tiles. On the first draw, or after a change of achievement, the
    // old step says nothing about this board, so the marker is put straight on its tile.
    if (m_UnitId != 0 && m_UnitId == id && mission->Step() > LastStep) {
        MovePlayer(LastStep, mission->Step());
    } else if (eng::SceneObject* marker = m_PlayerObj.Get()) {
        marker->SetLocalPosition(GetBlockPos(mission->Step()));
    }
    // Stored only after the comparison above, which needs the values of the previous draw.
    m_UnitId = id;
    LastStep = mission->Step();
    const NAchieveData* row = mission->m_Data.get();
    if (!row) {
        return;
    }
    // The shorter list bounds the loop: 7 detail steps on 10 tiles fill tiles 0 to 6 and leave the
    // last three as they were.
    const std::size_t steps = std::min(row->m_DetailStep.size(), m_MissionTiles.size());
    for (std::size_t i = 0; i < steps; ++i) {
        if (NEventMissionObjGui* tile = m_MissionTiles[i].Get()) {
            tile->SetUnit(id);
            tile->SetStep(static_cast<std::uint16_t>(i));
            tile->SetDataKey(row->m_AchieveDataIndex);
            tile->UpdateGui();
        }
    }
}

eng::Vector3 NEventExpeditionGui::GetBlockPos(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(m_MissionTiles.size())) {
        return eng::Vector3(0.0f);
    }
    const NEventMissionObjGui* tile = m_MissionTiles[static_cast<std::size_t>(idx)].Get();
    if (!tile) {
        return eng::Vector3(0.0f);
    }
    // Both places are local, so the plain sum lies in the space of the tile's parent. On the
    // built-in board, tile 0 at (-400, 100) with its stand at (0, 20) gives (-400, 120).
    eng::Vector3 position = tile->Owner().LocalPosition();
    if (const eng::SceneObject* stand = tile->m_MoveTarget.Get()) {
        position += stand->LocalPosition();
    }
    return position;
}

void NEventExpeditionGui::MovePlayer(std::uint16_t from, std::uint16_t to) {
    // During a walk m_MoveFrom is the tile already reached, so a new start is ignored and only the
    // end changes. With the marker between tiles 2 and 3, MovePlayer(0, 5) keeps 2 as the start
    // and walks on to 5.
    if (m_MoveFrom < 0) {
        m_MoveFrom = from;
    }
    m_MoveTo = to;
}

void NEventExpeditionGui::OnClick_NextMove() {
    // The counter is read before it grows, so successive clicks ask for the ends 0, 1, 2 and so
    // on.
    const std::uint16_t end = temp++;
    MovePlayer(0, end);
}

void NEventExpeditionGui::Update() {
    NEventPage::Update();
    eng::SceneObject* marker = m_PlayerObj.Get();
    const int tiles = static_cast<int>(m_MissionTiles.size());
    // Of these tests only the negative start means that there is no walk. The others leave both
    // ends as they are, so the walk goes on once the marker and enough tiles are there.
    if (m_MoveFrom < 0 || !marker || tiles == 0 || m_MoveTo >= tiles) {
        return;
    }
    // A walk past the last tile (its end lowered behind the marker there) has nowhere to go.
    if (m_MoveFrom + 1 >= tiles) {
        m_MoveFrom = m_MoveTo = -1;
        return;
    }
    const eng::Vector3 target = GetBlockPos(m_MoveFrom + 1);
    const float distance = eng::Distance(target, marker->LocalPosition());
    // The furthest the marker may go in this frame: speed 10 at 0.02 seconds gives 0.2 units.
    const float step = m_PlayerSpeed * eng::Time::DeltaTime();
    if (distance < step) {
        marker->SetLocalPosition(target);
        // The tile just reached becomes the new start. A walk from 2 to 4 passes here twice, at
        // tiles 3 and 4, and the second arrival clears both ends.
        if (++m_MoveFrom >= m_MoveTo) {
            m_MoveFrom = m_MoveTo = -1;
        }
    } else if (step > 0.0f) {
        // A distance exactly equal to step lands the marker on the tile here, and the arrival is
        // counted in the next frame. A step of 0, when no time has passed, leaves the marker where
        // it is.
        marker->SetLocalPosition(eng::MoveTowards(marker->LocalPosition(), target, step));
    }
}

void NEventExpeditionGui::RegisterTemplates() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventExpeditionGui>();
        page->m_TxEventTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
        eng::SceneObject* board = NMessageBoxSlots::AddChild(root, "Board", 0.0f, 0.0f);
        // Two rows of five tiles, walked left to right and back.
        for (int i = 0; i < kTileCount; ++i) {
            // The second row runs backwards: i = 4 and i = 5 both get column 4, at x 400, so the
            // marker goes straight down there, and i = 9 ends in column 0, at x -400.
            const int column = i < 5 ? i : 9 - i;
            eng::SceneObject* object = NMessageBoxSlots::AddChild(
                *board, "Tile[" + std::to_string(i + 1) + "]", -400.0f + 200.0f * static_cast<float>(column),
                i < 5 ? 100.0f : -100.0f);
            auto* tile = object->AddComponent<NEventMissionObjGui>();
            tile->m_TxName =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxName", 0.0f, 40.0f, 160));
            tile->m_TxProgress = eng::Ref<eng::GuiLabel>(
                NMessageBoxSlots::AddLabelAt(*object, "TxProgress", 0.0f, 10.0f, 160));
            tile->m_TxState =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxState", 0.0f, -20.0f, 160));
            for (const char* part : {"Mission", "MissionIcon"}) {
                tile->m_Mission.emplace_back(NMessageBoxSlots::AddChild(*object, part, 0.0f, 0.0f));
            }
            eng::SceneObject* reward = NMessageBoxSlots::AddChild(*object, "Reward", 50.0f, 40.0f);
            reward->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_new");
            tile->m_Reward = eng::Ref<eng::SceneObject>(reward);
            tile->m_Clear =
                eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(*object, "Clear", 0.0f, 0.0f));
            tile->m_MoveTarget =
                eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(*object, "MoveTarget", 0.0f, 20.0f));
            tile->m_RewardTake = eng::Ref<eng::SceneObject>(
                &NMessageBoxSlots::AddButton(*object, "Btn_Take", 0.0f, -50.0f, tile, "OnClick_Take",
                                             "Label_Achieve_Take")
                     ->Owner());
            tile->m_Shortcut = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
                *object, "Btn_Shortcut", 0.0f, -80.0f, tile, "OnClick_ShortCut", "Label_Shortcut"));
            NMessageBoxSlots::AddButton(*object, "Btn_Detail", 0.0f, 70.0f, tile, "OnClick_Detail",
                                        "Label_Detail");
            // The order of adding gives the step: the object named Tile[1] is entry 0 and stands
            // for step 0.
            page->m_MissionTiles.emplace_back(tile);
        }
        // The marker is a child of the board as the tiles are, which is what lets a sum from
        // GetBlockPos serve as its local position.
        eng::SceneObject* marker = NMessageBoxSlots::AddChild(*board, "Player", 0.0f, 0.0f);
        marker->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_player");
        page->m_PlayerObj = eng::Ref<eng::SceneObject>(marker);
    });
}
