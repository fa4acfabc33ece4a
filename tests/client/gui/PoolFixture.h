#pragma once

#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"

#include <string>

namespace testsupport {

// Rows with a pose of their own, and a list's rows as "Name+" (active) or "Name-" (hidden).
class PoolFixture : public ClientTest {
protected:
    static eng::SceneObject* Row(const std::string& name, eng::SceneObject* parent, bool active) {
        eng::SceneObject* row = eng::SceneObject::Create(name, parent);
        row->SetLocalPosition({5.0f, 6.0f, 0.0f});
        row->SetLocalScale(eng::Vector3(2.0f));
        row->SetActive(active);
        return row;
    }
    static std::string Names(eng::SceneObject* parent) {
        std::string names;
        for (int i = 0; i < parent->ChildCount(); ++i) {
            names += parent->GetChild(i)->Name() + (parent->GetChild(i)->ActiveSelf() ? "+" : "-");
        }
        return names;
    }
};

}  // namespace testsupport
