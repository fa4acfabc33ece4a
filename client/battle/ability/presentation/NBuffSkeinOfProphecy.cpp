/*
 * Runs a prophecy as a small state machine in m_Step: 0 idle, 1 shuffling, 2 showing the pick, 3
 * finished. InitSkeinOfProphecy starts it and copies the chances, Update moves it on by frame time
 * and Draw settles the pick. PickUpIndex keeps changing during the shuffle, so it counts only once
 * EndOfSkeinOfProphecy is true.
 */
#include "client/battle/ability/presentation/NBuffSkeinOfProphecy.h"

#include "client/battle/ability/NBuffInstance.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Renderer.h"

void NBuffSkeinOfProphecy::InitSkeinOfProphecy(const NBuffInstance* buff) {
    m_BuffInst = buff != nullptr;
    m_FirstChance = kOtherChance;
    m_SecondChance = kOtherChance;
    if (buff != nullptr) {
        // The buff holds percentages: 30 becomes a chance of 0.3.
        m_FirstChance = buff->GetBuffCondition() * 0.01f;
        m_SecondChance = buff->GetBuffPersent() * 0.01f;
    }
    m_Step = 1;
    m_ProcTime = 0.0f;
    // Already past kShuffleStep, so the first Update shows a fate at once.
    m_ShuffleTime = 1.0f;
    // With nothing to show the prophecy is finished straight away, so whoever waits for its end is
    // not held up.
    if (!m_Renderer || m_MtrlList.empty()) {
        m_Step = 3;
    }
}

void NBuffSkeinOfProphecy::Show(int index) {
    eng::Renderer* renderer = m_Renderer.Get();
    if (renderer == nullptr || index < 0 || index >= static_cast<int>(m_MtrlList.size())) {
        return;
    }
    if (const auto& material = m_MtrlList[static_cast<std::size_t>(index)]) {
        renderer->SetSharedMaterial(material);
    }
}

void NBuffSkeinOfProphecy::Draw() {
    const int count = static_cast<int>(m_MtrlList.size());
    for (int i = 0; i < count; ++i) {
        // Each outcome gets a roll of its own, and only if the earlier ones failed: with chances
        // 0.3 and 0.5 the second wins in 0.7 * 0.5 = 0.35 of draws. If all fail, the fate last
        // shuffled stands. A roll of exactly 0 is a miss, so a chance of 0 cannot win.
        const float r = eng::Random::Value();
        const float chance = i == 0 ? m_FirstChance : i == 1 ? m_SecondChance : kOtherChance;
        if (r > 0.0f && r <= chance) {
            m_PickUpIndex = i;
            Show(i);
            return;
        }
    }
}

void NBuffSkeinOfProphecy::Update() {
    if (m_Step < 1) {
        return;
    }
    const float delta = eng::Time::DeltaTime();
    m_ProcTime += delta;
    switch (m_Step) {
        case 1:
            if (m_Renderer) {
                m_ShuffleTime += delta;
                if (m_ShuffleTime >= kShuffleStep) {
                    m_ShuffleTime = 0.0f;
                    m_PickUpIndex = eng::Random::Range(0, static_cast<int>(m_MtrlList.size()));
                    Show(m_PickUpIndex);
                }
            }
            if (m_ProcTime >= kShuffleSeconds) {
                m_Step = 2;
                m_ProcTime = 0.0f;
                Draw();
            }
            break;
        case 2:
            if (m_ProcTime >= kShowSeconds) {
                m_Step = 3;
                m_ProcTime = 0.0f;
            }
            break;
        default:
            break;
    }
}

void NBuffSkeinOfProphecy::DumpFields(std::string& out) const {
    out += " fate=" + std::to_string(m_PickUpIndex + 1) + " of " + std::to_string(m_MtrlList.size());
    out += m_Step <= 1 ? " shuffling" : m_Step == 2 ? " drawn" : " done";
}
