/*
 * Builds a unit's display from a hero card and answers size and hit queries from that card's data
 * row. BuildPlayer drops the old model objects, stores the card, finds or adds the AI and hangs
 * one model under the unit's own object; the size getters then read the row through the stored
 * card. The shader, rim colour, render and fade setters here record values in fields and touch no
 * model object.
 */
#include "client/battle/NPlayer.h"

#include "client/battle/NAiBase.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

// Gives null both for a missing card and for a card without a row, so callers need one check. The
// pointer is borrowed from the card's data and must not be kept.
const NCardData* RowOf(const NCardInstance* card) {
    return card ? card->CardData().get() : nullptr;
}

}  // namespace

void NPlayer::BuildPlayer(std::shared_ptr<const NCardInstance> card, bool xNeg, eng::SceneObject* model,
                          bool forceAdd) {
    // The same hero means the same card instance, compared by address: another instance of an
    // equal card rebuilds, and so does a null card. The list test lets a build go through after
    // ClearModel or after SetCardInst alone, when the card matches but no model stands.
    const bool sameHero = card && m_CardInst && card.get() == m_CardInst.get() && !m_ModelObjList.empty();
    // A given model is installed even for the same hero. When this returns early, xNeg is not
    // applied and m_PlayerState keeps its value.
    if (sameHero && !forceAdd && !model) {
        return;
    }
    ClearModel();
    m_CardInst = std::move(card);
    m_PlayerState = NPlayerState::Enable;
    // An AI already linked is kept; otherwise one found on the object is reused before a new one
    // is added, so repeated builds do not stack AI components.
    if (!m_Ai) {
        m_Ai = Owner().GetComponent<NAiBase>();
    }
    if (!m_Ai) {
        m_Ai = Owner().AddComponent<NAiBase>();
    }
    // A card without a row, an empty path and a path with no template all leave prefab empty, and
    // the unit then gets a bare object named "Model".
    if (!model) {
        const NCardData* row = RowOf(m_CardInst.get());
        std::optional<NObjectTemplate> prefab;
        if (row) {
            const std::string path = row->GetModelPath(false);
            if (!path.empty()) {
                prefab = NObjectTemplate::Find(path);
            }
        }
        model = prefab ? prefab->Instantiate() : eng::SceneObject::Create("Model");
    }
    if (model) {
        // The parent is set first because the position and angles that follow are local to it: the
        // model sits at the unit's origin, turned 180 degrees about the vertical axis for xNeg.
        model->SetParent(&Owner(), false);
        model->SetLocalPosition({0.0f, 0.0f, 0.0f});
        model->SetLocalEulerAngles({0.0f, xNeg ? 180.0f : 0.0f, 0.0f});
        m_ModelObjList.emplace_back(model);
    }
}

// An entry whose object is already gone is skipped, and the list is emptied either way, which
// makes the next BuildPlayer build again.
void NPlayer::ClearModel() {
    for (const eng::Ref<eng::SceneObject>& model : m_ModelObjList) {
        if (eng::SceneObject* live = model.Get()) {
            eng::World::Destroy(live);
        }
    }
    m_ModelObjList.clear();
}

float NPlayer::GetRadius() const {
    const NCardData* row = RowOf(m_CardInst.get());
    return row ? row->m_Radius : 0.0f;
}

float NPlayer::GetHeight() const {
    const NCardData* row = RowOf(m_CardInst.get());
    return row ? row->m_Height : 0.0f;
}

void NPlayer::SetColliderSize(float radius, float height) {
    m_ColliderRadius = radius;
    m_ColliderHeight = height;
}

// A hit height of zero or less counts as not set. With a height of 2.0, a hit height of 1.4 gives
// a point 1.4 above the unit, and a hit height of 0 gives 1.0; without a row the point is the
// unit's own position.
eng::Vector3 NPlayer::GetHitPosition() const {
    const NCardData* row = RowOf(m_CardInst.get());
    const float hit = row && row->m_HitHeight > 0.0f ? row->m_HitHeight : GetHeight() * 0.5f;
    return Owner().Position() + eng::Vector3{0.0f, hit, 0.0f};
}

NTeamFlag NPlayer::GetTeamFlag() const {
    return m_TeamFlag;
}

NCardManager* NPlayer::GetCardManager() const {
    return nullptr;
}

void NPlayer::SetPlayerState(NPlayerState state) {
    m_PlayerState = state;
}

int NPlayer::NSynastry(NAttribute /*ori*/, NAttribute /*tar*/) {
    return 0;
}

void NPlayer::SetPosition(const eng::Vector3& wPos) {
    Owner().SetPosition(wPos);
}

void NPlayer::SetCollider(bool /*enable*/) {}

void NPlayer::SetRenderModel(bool renderModel, bool /*includeAni*/) {
    m_RenderModel = renderModel;
}

eng::Task NPlayer::DestroyPlayer(float /*waitTime*/) {
    co_return;
}

void NPlayer::OnEmotion_GameState(NGameState /*gameState*/) {}

void NPlayer::SetShader(std::string_view shaderName, std::string_view /*exceptShaderName*/) {
    m_ShaderName = std::string(shaderName);
}

void NPlayer::SetShader(std::string_view shaderName,
                        const std::vector<std::string>& /*exceptShaderNameList*/) {
    m_ShaderName = std::string(shaderName);
}

void NPlayer::SetLightShader(bool /*recover*/) {}

void NPlayer::RecoverShader() {
    m_ShaderName.clear();
}

void NPlayer::RecoverColor() {}

void NPlayer::ClearFade() {
    FadeModelStep = 0.0f;
}

void NPlayer::SetFadeHold(float /*time*/) {}

void NPlayer::SetRimColor(const eng::Color& rimColor, bool /*includeA*/) {
    m_RimColor = rimColor;
}

void NPlayer::StartZeroTimeUpdater() {
    m_ZeroTimeUpdater = true;
}

void NPlayer::ClearZeroTimeUpdater() {
    m_ZeroTimeUpdater = false;
}
