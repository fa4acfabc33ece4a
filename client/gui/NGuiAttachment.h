#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

// The base of GUI overlays over a point of a 3D object (gauges, damage numbers, markers): after every
// frame the point is carried from the world camera's view to the GUI camera's view, on real time so that
// a paused game keeps its overlays. An optional drift starts after a wait; the frame hides while the point
// is behind the world camera. A widget that follows on no axis, hides nothing and has no drift left leaves
// the late frame step until RefreshNode or SetAttachNode: set the fields before its first frame.
class NGuiAttachment : public eng::Component {
    ENG_CLASS(NGuiAttachment, eng::Component)
public:
    eng::Ref<eng::SceneObject> m_AttachObj;
    bool m_AttachX = false;
    bool m_AttachY = false;
    eng::Vector3 m_Offset{0.0f};
    eng::Vector3 m_Velocity{0.0f};
    float m_WaitTime = 0.0f;
    std::vector<std::string> m_AttachNodeNameList;
    eng::Ref<eng::SceneObject> m_RenderFrame;

    // The seconds counted so far (the wait before the drift; a subclass may count its own life).
    virtual float ProcTime() const { return m_ProcTime; }
    eng::SceneObject* AttachNode() const { return m_AttachNode.Get(); }
    // Owners clear the node to force a new search.
    void SetAttachNode(eng::SceneObject* node);

    void Start() override;
    void LateUpdate() override { UpdateGuiAttachment(); }

    // Places the widget at once.
    void RefreshNode();
    void FindAttachNode();
    virtual void UpdateGuiAttachment();
    // Destroys the widget's object; subclasses may pool it instead.
    virtual void DestroySelf();

protected:
    float m_ProcTime = 0.0f;
    eng::Ref<eng::SceneObject> m_AttachNode;
    // Cleared by a subclass whose late step checks more than the placement, so that it never rests.
    bool m_RestWhenIdle = true;

private:
    // The node's point in the GUI camera's world space; false when either camera is missing.
    bool ConvertPoint(eng::SceneObject& node, eng::Vector3& out) const;
};

ENG_OPERATIONS(NGuiAttachment, ENG_OP(RefreshNode), ENG_OP(DestroySelf))
