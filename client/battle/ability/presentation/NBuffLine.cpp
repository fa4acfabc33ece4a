/*
 * Keeps a line effect in step with the units it links. AddPlayer records a unit, gives it an
 * attach point that follows it and passes that point to the lightning bolt. Each LateUpdate then
 * takes down the points of fallen units, rebuilds the strip from those still standing and only
 * then drops the fallen from the unit list, because the first step finds the points through that
 * list. OnDestroy clears whatever is left.
 */
#include "client/battle/ability/presentation/NBuffLine.h"

#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/gui/NAttachParent.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/effects/LightningBolt.h"
#include "engine/effects/VolumetricLineStrip.h"

#include <algorithm>

namespace {

// A missing unit and one in a state other than Enable count alike as fallen.
bool Standing(const NPlayer* player) {
    return player != nullptr && player->m_PlayerState == NPlayer::NPlayerState::Enable;
}

std::string CardName(const NPlayer& player) {
    const NCardInstance* card = player.CardInst();
    const NCardData* row = card != nullptr ? card->CardData().get() : nullptr;
    return row != nullptr ? row->GetCardNameNS() : std::string();
}

}  // namespace

void NBuffLine::AddPlayer(NPlayer* player, bool sortDist) {
    if (player == nullptr) {
        return;
    }
    // Set even for a unit already listed, and not reset in this code. It lets UpdateLineStrip tell
    // a line that never had units, whose strip it leaves untouched, from one that lost them, whose
    // mesh it removes.
    m_PlayerListCreated = true;
    const bool listed =
        std::any_of(m_AttachPlayerList.begin(), m_AttachPlayerList.end(),
                    [player](const eng::Ref<NPlayer>& entry) { return entry.Get() == player; });
    if (!listed) {
        m_AttachPlayerList.emplace_back(player);
        const NPlayer* first = m_AttachPlayerList.front().Get();
        // Two units need no sort, as the first is the fixed start. It stays in front because
        // nothing is nearer to it than itself. Squared distances 0, 9, 4 become 0, 4, 9 by one
        // swap.
        if (sortDist && first != nullptr && m_AttachPlayerList.size() > 2) {
            const eng::Vector3 from = first->Owner().Position();
            // An insertion sort: a missing unit compares equal to every other, which no library sort
            // accepts, and the list is short.
            auto nearer = [&from](const eng::Ref<NPlayer>& a, const eng::Ref<NPlayer>& b) {
                const NPlayer* pa = a.Get();
                const NPlayer* pb = b.Get();
                // Strictly nearer, so units at equal distance keep their order of arrival. Squared
                // distances give the same order as real ones.
                return pa != nullptr && pb != nullptr &&
                       eng::SqrMagnitude(pa->Owner().Position() - from) <
                           eng::SqrMagnitude(pb->Owner().Position() - from);
            };
            for (std::size_t i = 1; i < m_AttachPlayerList.size(); ++i) {
                for (std::size_t k = i; k > 0 && nearer(m_AttachPlayerList[k], m_AttachPlayerList[k - 1]);
                     --k) {
                    std::swap(m_AttachPlayerList[k], m_AttachPlayerList[k - 1]);
                }
            }
        }
    }
    // Checked apart from the unit list: a listed unit without a point still gets one, and a
    // repeated call adds no second.
    if (FindAttachParent(player) != m_AttachParentList.end()) {
        return;
    }
    eng::SceneObject* point = eng::SceneObject::Create("AttachObj_" + CardName(*player), &Owner());
    auto* attach = point->AddComponent<NAttachParent>();
    attach->m_AttachPos = true;
    attach->m_AttachObj = eng::Ref<eng::SceneObject>(&player->Owner());
    if (!m_AttachNodeName.empty()) {
        attach->m_AttachNodeNameList = {m_AttachNodeName};
    }
    m_AttachParentList.emplace_back(attach);
    // The bolt receives points as units arrive; the sort above does not reorder them.
    if (eng::LightningBolt* bolt = m_LightningBolt.Get()) {
        bolt->AddPathPoint(point);
    }
}

std::vector<eng::Ref<NAttachParent>>::iterator NBuffLine::FindAttachParent(const NPlayer* player) {
    // For a missing unit this searches for null and so matches the first point whose followed
    // object is gone too. That is how a vanished unit's point can still be found.
    const eng::SceneObject* object = player != nullptr ? &player->Owner() : nullptr;
    return std::find_if(m_AttachParentList.begin(), m_AttachParentList.end(),
                        [object](const eng::Ref<NAttachParent>& entry) {
                            const NAttachParent* attach = entry.Get();
                            return attach != nullptr && attach->m_AttachObj.Get() == object;
                        });
}

void NBuffLine::LateUpdate() {
    DropAttachPointsOfFallenUnits();
    UpdateLineStrip();
    std::erase_if(m_AttachPlayerList, [](const eng::Ref<NPlayer>& entry) { return !Standing(entry.Get()); });
}

void NBuffLine::DropAttachPointsOfFallenUnits() {
    eng::LightningBolt* bolt = m_LightningBolt.Get();
    // Without an enabled bolt the points stay in their list until OnDestroy, while LateUpdate
    // still drops the fallen units.
    if (bolt == nullptr || !bolt->Enabled()) {
        return;
    }
    // Paired by unit, not by place in the lists: a distance sort reorders the units alone.
    for (const eng::Ref<NPlayer>& entry : m_AttachPlayerList) {
        const NPlayer* player = entry.Get();
        if (Standing(player)) {
            continue;
        }
        const auto found = FindAttachParent(player);
        if (found == m_AttachParentList.end()) {
            continue;
        }
        // Fetched before the erase, which invalidates the iterator. The bolt lets go of the point
        // before it is destroyed, so its path does not run through a dead object.
        eng::SceneObject* point = &found->Get()->Owner();
        bolt->RemovePathPoint(point);
        m_AttachParentList.erase(found);
        eng::World::Destroy(point);
    }
}

void NBuffLine::UpdateLineStrip() {
    eng::VolumetricLineStrip* strip = m_LineStrip.Get();
    if (strip == nullptr || !m_PlayerListCreated) {
        return;
    }
    // The count still includes units that fell this frame. If one of three falls, two points
    // remain and the strip keeps its last shape; on the next frame the list holds two units and
    // the extra point below makes three again.
    if (m_AttachPlayerList.size() < 2) {
        strip->RemoveMesh();
        return;
    }
    const eng::Vector3 origin = Owner().Position();
    std::vector<eng::Vector3> points;
    for (std::size_t i = 0; i < m_AttachPlayerList.size(); ++i) {
        NPlayer* player = m_AttachPlayerList[i].Get();
        if (!Standing(player)) {
            continue;
        }
        const eng::SceneObject* bone = NUtil::FindGameObjectInChild(&player->Owner(), "Bip001", false);
        const eng::Vector3 at = bone != nullptr ? bone->Position() : player->GetHitPosition();
        // Points are offsets from this object's position, so that position is taken off each one.
        points.push_back(at - origin);
        // Two units would make a two-point strip, which the effect cannot bend: a point just ahead of the
        // first one gives it three.
        if (i == 0 && m_AttachPlayerList.size() == 2) {
            points.push_back(at + player->Owner().Forward() * 0.1f - origin);
        }
    }
    if (points.size() >= 3) {
        strip->UpdateLineVertices(std::move(points));
    }
}

void NBuffLine::OnDestroy() {
    m_AttachPlayerList.clear();
    for (const eng::Ref<NAttachParent>& entry : m_AttachParentList) {
        if (NAttachParent* attach = entry.Get()) {
            // The attach points are separate objects that AddPlayer created, so the line destroys
            // them itself.
            eng::World::Destroy(&attach->Owner());
        }
    }
    m_AttachParentList.clear();
}

void NBuffLine::DumpFields(std::string& out) const {
    out += " units=" + std::to_string(m_AttachPlayerList.size());
    if (const eng::LightningBolt* bolt = m_LightningBolt.Get()) {
        out += " lightning=" + std::to_string(bolt->PathPositions().size());
    }
}
