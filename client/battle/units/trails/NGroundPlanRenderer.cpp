/*
 * Draws the ground quads of all units as one mesh with a sub-mesh per material. Creating or
 * destroying a plan only marks the mesh as stale, and the next LateUpdate rebuilds the vertex,
 * colour and index lists. After that the fade and position passes run every frame, writing into
 * the same lists through the start and layer count that the rebuild stored in each plan. They must
 * therefore follow the rebuild, and they upload only while the list and the mesh agree in size.
 */
#include "client/battle/units/trails/NGroundPlanRenderer.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshFilter.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>

namespace {

// A full fade takes a quarter of a second: at 0.02 seconds per frame the alpha moves by 0.08.
constexpr float kFadePerSecond = 4.0f;
// The ray starts this far above the attach node, so a node slightly below the surface can still
// find the ground.
constexpr float kRayLift = 1.0f;
constexpr float kRayLength = 50.0f;
constexpr float kBoundsSize = 500.0f;

// How far layer j (from 0) lies above the ground: each layer a little above the one before, so that
// their quads never fight over the same depth.
float LayerRise(int layer) {
    // The gaps grow with the layer: layer 0 lies at 0.07, layer 1 at 0.07 + 0.075 = 0.145 and
    // layer 2 at 0.225.
    float rise = 0.0f;
    for (int n = 1; n <= layer + 1; ++n) {
        rise += 0.005f * static_cast<float>(n) + 0.065f;
    }
    return rise;
}

}  // namespace

void NGroundPlanRenderer::Awake() {
    sm_Instance = eng::Ref<NGroundPlanRenderer>(this);
    if (!m_MeshFilter) {
        m_MeshFilter = eng::Ref<eng::MeshFilter>(Owner().GetComponent<eng::MeshFilter>());
    }
    if (!m_MeshRenderer) {
        m_MeshRenderer = eng::Ref<eng::Renderer>(Owner().GetComponent<eng::Renderer>());
    }
    m_Mesh = std::make_shared<eng::Mesh>();
    m_Mesh->name = "GroundPlanInfoMesh";
    if (eng::MeshFilter* filter = m_MeshFilter.Get()) {
        // The filter and m_Mesh share one mesh, so later changes through m_Mesh need no second
        // assignment.
        filter->SetSharedMesh(m_Mesh);
    }
}

void NGroundPlanRenderer::OnDestroy() {
    // Another renderer may have registered itself since; its entry must survive the end of this
    // one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// A missing renderer counts as no materials, which stops both the rebuild and the placing.
int NGroundPlanRenderer::MaterialCount() const {
    const eng::Renderer* renderer = m_MeshRenderer.Get();
    return renderer != nullptr ? static_cast<int>(renderer->SharedMaterials().size()) : 0;
}

// The list owns the returned plan, so the caller must not delete it. The pointer outlives growth
// of the list, because the entries are held by unique_ptr, and ends with DestroyGroundPlan. A null
// player or an empty layer list yields null.
NGroundPlanInfo* NGroundPlanRenderer::CreateGroundPlan(NPlayer* player, std::vector<int> useLayers,
                                                       std::vector<float> scales,
                                                       std::vector<NGroundPlanRotation> rotations) {
    if (player == nullptr || useLayers.empty()) {
        return nullptr;
    }
    if (NGroundPlanInfo* known = FindGroundPlanInfo(player)) {
        known->m_UselayerList = std::move(useLayers);
        known->m_ScaleLayerList = std::move(scales);
        return known;
    }
    auto info = std::make_unique<NGroundPlanInfo>();
    info->m_Render = true;
    info->m_Alpha = 1.0f;
    info->m_UselayerList = std::move(useLayers);
    info->m_ScaleLayerList = std::move(scales);
    info->m_RotList = std::move(rotations);
    info->m_Player = eng::Ref<NPlayer>(player);
    eng::SceneObject* node = nullptr;
    const auto& models = player->ModelObjList();
    if (!models.empty()) {
        node = NUtil::FindGameObjectInChild(models.front().Get(), "Bip001", false);
    }
    // A model without the bone (or no model yet) keeps the plan under the unit itself.
    info->m_AttachNode = eng::Ref<eng::SceneObject>(node != nullptr ? node : &player->Owner());
    m_GroundPlanInfoList.push_back(std::move(info));
    m_NeedReCalcMesh = true;
    return m_GroundPlanInfoList.back().get();
}

NGroundPlanInfo* NGroundPlanRenderer::FindGroundPlanInfo(const NPlayer* player) const {
    for (const auto& info : m_GroundPlanInfoList) {
        if (info->m_Player.Get() == player) {
            return info.get();
        }
    }
    return nullptr;
}

// Matches by address alone, so a null or unknown pointer removes nothing and causes no rebuild.
// After a match the caller's pointer is dangling.
void NGroundPlanRenderer::DestroyGroundPlan(const NGroundPlanInfo* info) {
    const auto removed =
        std::erase_if(m_GroundPlanInfoList,
                      [info](const std::unique_ptr<NGroundPlanInfo>& entry) { return entry.get() == info; });
    if (removed > 0) {
        m_NeedReCalcMesh = true;
    }
}

void NGroundPlanRenderer::LateUpdate() {
    // The member flag stays set until the end of this call, because UpdateGroundAlpha reads it to
    // tell a rebuild frame from a plain one.
    const bool rebuild = m_NeedReCalcMesh;
    if (rebuild) {
        UpdateGroundPlanMesh();
        const eng::MeshFilter* filter = m_MeshFilter.Get();
        if (filter != nullptr && filter->SharedMesh()) {
            eng::Vector3 centre{0.0f};
            const NGameManager* manager = NGameManager::sm_GameManager.Get();
            if (const eng::SceneObject* stage = manager != nullptr ? manager->GetStageProb() : nullptr) {
                centre = stage->Position();
            }
            // The quads move every frame; one box over the whole field saves measuring them.
            filter->SharedMesh()->SetBounds(eng::Bounds::FromCenterSize(centre, eng::Vector3{kBoundsSize}));
        }
    }
    // Read after the rebuild, which raises this flag, so new quads get their normals in the same
    // frame.
    const bool normals = m_NeedReCalcNormal;
    if (normals && m_Mesh) {
        m_Mesh->RecalculateNormals();
    }
    UpdateGroundAlpha();
    UpdateGroundPosition();
    if (rebuild) {
        m_NeedReCalcMesh = false;
    }
    if (normals) {
        m_NeedReCalcNormal = false;
    }
}

void NGroundPlanRenderer::UpdateGroundPlanMesh() {
    const int materials = MaterialCount();
    if (materials == 0 || !m_Mesh) {
        return;
    }
    m_VB.clear();
    m_UV.clear();
    m_VCB.clear();
    // One index list per material; the position in m_SubIB is the sub-mesh number.
    m_SubIB.assign(static_cast<std::size_t>(materials), {});
    for (const auto& info : m_GroundPlanInfoList) {
        info->m_VB_LayerCount = 0;
        // A plan whose unit is gone adds no vertices. Its layer count of 0, set just above, keeps
        // the later passes away from its outdated start.
        if (!info->m_Player) {
            info->m_Render = false;
            continue;
        }
        info->m_VB_Start = static_cast<int>(m_VB.size());
        // Layers beyond the number of materials are dropped: five layers with three materials
        // leave three.
        const int layers = std::min(static_cast<int>(info->m_UselayerList.size()), materials);
        for (int j = 0; j < layers; ++j) {
            const int first = static_cast<int>(m_VB.size());
            m_VB.insert(m_VB.end(), m_BaseVertices.begin(), m_BaseVertices.end());
            m_UV.insert(m_UV.end(), m_BaseUV.begin(), m_BaseUV.end());
            m_VCB.insert(m_VCB.end(), m_BaseColor.begin(), m_BaseColor.end());
            ++info->m_VB_LayerCount;
            const int material = info->m_UselayerList[static_cast<std::size_t>(j)];
            if (material < 0 || material >= materials) {
                // The quad keeps its place in the vertex list, so the layers after it stay where they are.
                eng::Log::Warning("NGroundPlanRenderer: layer {} names material {} of {}", j, material,
                                  materials);
                continue;
            }
            std::vector<int>& indices = m_SubIB[static_cast<std::size_t>(material)];
            if (j == 0) {
                info->m_IB_Start = static_cast<int>(indices.size());
            }
            // The base indices count from the quad's own first corner, so each is shifted by the
            // vertices already in the list: with 8 before it, index 2 becomes 10.
            for (int index : m_BaseTriangles) {
                indices.push_back(index + first);
            }
        }
    }
    if (m_VB.empty()) {
        // The last unit went: its quads must not stay on the ground.
        m_Mesh->Clear();
        return;
    }
    // Lists of unequal length are not uploaded; the mesh keeps its former content.
    if (m_UV.size() != m_VB.size()) {
        return;
    }
    m_Mesh->Clear();
    m_Mesh->SetVertices(m_VB);
    m_Mesh->SetColors(m_VCB);
    m_Mesh->SetUv(m_UV);
    if (m_Mesh->SubMeshCount() != static_cast<int>(m_SubIB.size())) {
        m_Mesh->SetSubMeshCount(static_cast<int>(m_SubIB.size()));
    }
    for (std::size_t i = 0; i < m_SubIB.size(); ++i) {
        m_Mesh->SetTriangles(m_SubIB[i], static_cast<int>(i));
    }
    m_NeedReCalcNormal = true;
}

void NGroundPlanRenderer::ColorRecord(const NGroundPlanInfo& info) {
    const eng::Color color{1.0f, 1.0f, 1.0f, info.m_Alpha};
    const std::size_t first = static_cast<std::size_t>(info.m_VB_Start);
    // Each layer has four vertices: a start of 8 with two layers colours entries 8 to 15. The
    // upper bound is cut to the list's size.
    const std::size_t end =
        std::min(m_VCB.size(), first + 4u * static_cast<std::size_t>(info.m_VB_LayerCount));
    for (std::size_t k = first; k < end; ++k) {
        m_VCB[k] = color;
    }
}

void NGroundPlanRenderer::UpdateGroundAlpha() {
    const bool rebuild = m_NeedReCalcMesh;
    const float step = kFadePerSecond * NUtil::UnscaledDeltaTime();
    bool changed = false;
    for (const auto& info : m_GroundPlanInfoList) {
        if (!info->m_Player || !info->m_AttachNode) {
            continue;
        }
        // A rebuild has just refilled the colours from the base, so every live plan writes its
        // alpha back without a fade step. In other frames a plan that has reached its end value is
        // skipped.
        if (!rebuild) {
            if (info->m_Render && info->m_Alpha < 1.0f) {
                info->m_Alpha = std::min(1.0f, info->m_Alpha + step);
            } else if (!info->m_Render && info->m_Alpha > 0.0f) {
                info->m_Alpha = std::max(0.0f, info->m_Alpha - step);
            } else {
                continue;
            }
            changed = true;
        }
        ColorRecord(*info);
    }
    // Colours are uploaded only after a change, and only if the mesh has as many vertices as there
    // are colours.
    if ((rebuild || changed) && m_Mesh && m_Mesh->Vertices().size() == m_VCB.size()) {
        m_Mesh->SetColors(m_VCB);
    }
}

void NGroundPlanRenderer::UpdateGroundPosition() {
    if (MaterialCount() == 0 || m_GroundPlanInfoList.empty()) {
        return;
    }
    bool placed = false;
    for (const auto& info : m_GroundPlanInfoList) {
        const NPlayer* player = info->m_Player.Get();
        const eng::SceneObject* node = info->m_AttachNode.Get();
        if (player == nullptr || node == nullptr) {
            continue;
        }
        const eng::Vector3 attach = node->Position();
        eng::RaycastHit hit;
        const bool grounded = eng::Physics::Raycast(attach + eng::Vector3{0.0f, kRayLift, 0.0f},
                                                    eng::Vectors::Down, hit, kRayLength, m_GroundLayer);
        // Where the ray finds no ground, the unit's own height stands in, so the quads stay with
        // the unit.
        const float groundY = grounded ? hit.point.y : player->Owner().Position().y;
        const eng::Vector3 centre{attach.x, groundY, attach.z};
        const eng::Quaternion turn = player->Owner().Rotation();
        for (int j = 0; j < info->m_VB_LayerCount; ++j) {
            const std::size_t layer = static_cast<std::size_t>(j);
            const float scale = layer < info->m_ScaleLayerList.size() ? info->m_ScaleLayerList[layer] : 1.0f;
            // Layers with another mode, or without an entry in the rotation list, keep the fixed
            // direction of the base quad.
            const bool forward = layer < info->m_RotList.size() &&
                                 info->m_RotList[layer] == NGroundPlanRotation::Mathch_Forward;
            const eng::Vector3 rise{0.0f, LayerRise(j), 0.0f};
            for (std::size_t v = 0; v < m_BaseVertices.size(); ++v) {
                // With a start of 8, layer 1 and corner 2 this is 8 + 4 + 2 = 14, the same layout
                // the rebuild laid down.
                const std::size_t index = static_cast<std::size_t>(info->m_VB_Start) + layer * 4 + v;
                if (index >= m_VB.size()) {
                    continue;
                }
                // Corners are computed from the base quad each frame, so no error builds up.
                // Scaling and turning come before the move, as they must act around the quad's own
                // centre and not the world's origin.
                eng::Vector3 corner = m_BaseVertices[v] * scale;
                if (forward) {
                    corner = turn * corner;
                }
                m_VB[index] = corner + centre + rise;
            }
        }
        placed = true;
    }
    if (placed && m_Mesh && m_Mesh->Vertices().size() == m_VB.size()) {
        m_Mesh->SetVertices(m_VB);
        if (m_NeedReCalcBound) {
            m_Mesh->RecalculateBounds();
            m_NeedReCalcBound = false;
        }
    }
}
