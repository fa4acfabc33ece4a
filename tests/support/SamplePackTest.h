#pragma once

#include "client/data/NDataManager.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameTest.h"

namespace testsupport {

// A table manager over the sample pack as the client reads it, its terms read afresh.
class SamplePackTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        if (!AssetLoader::sm_Instance) {
            eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
        }
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        NDataManager::ResetTermTable();
    }

    NDataManager* m_Data = nullptr;
};

}  // namespace testsupport
