/*
 * Checks the model path of each card row and writes one report to a label. OnClick_CardError walks
 * the card table, notes rows with an empty path and passes the others through ResourceFile; a path
 * refused there is reported like a missing file.
 */
#include "client/devtools/debug/NDebugDataDlg.h"

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/devtools/debug/NDebugGate.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

#include <filesystem>
#include <system_error>

std::optional<std::string> NDebugDataDlg::ResourceFile(std::string_view modelPath) {
    const std::filesystem::path relative(modelPath);
    // On Windows this also catches a drive without a directory, such as C:x, where appending would
    // drop the Assets prefix.
    if (relative.has_root_path()) {
        return std::nullopt;
    }
    const std::filesystem::path file = (std::filesystem::path("Assets") / relative).lexically_normal();
    const auto first = file.begin();
    // The dots are resolved before this test: a/../b becomes Assets/b and passes, while ../x
    // becomes x and is refused.
    if (first == file.end() || *first != "Assets" || std::next(first) == file.end()) {
        return std::nullopt;
    }
    return file.generic_string();
}

void NDebugDataDlg::OnClick_CardError() {
    if (onclick || !NDebugGate::Open()) {
        return;
    }
    onclick = true;
    std::string report;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        for (const auto& [key, row] : data->DATA_CARD_MAP()) {
            const std::string path = row->GetModelPath(true, false);
            if (path.empty()) {
                report +=
                    eng::TextFormat::Format("{0}번 카드 데이터 로비모델지정이 안됨\n", row->m_CardIndex);
                report +=
                    eng::TextFormat::Format("{0}번 카드 데이터 인게임모델지정이 안됨\n", row->m_CardIndex);
                continue;
            }
            const std::optional<std::string> file = ResourceFile(path);
            // The error_code overload keeps a failed lookup from throwing out of the loop.
            std::error_code error;
            if (!file || !std::filesystem::exists(*file, error)) {
                report += eng::TextFormat::Format("{0}번 카드 데이터 모델이 없음 - [{1}] \n",
                                                  row->m_CardIndex, row->m_ModelPath);
            }
        }
    }
    // An empty report is written too, which clears the previous run's text.
    if (eng::GuiLabel* view = m_View.Get()) {
        view->SetText(report);
    }
    if (eng::GuiScrollView* scroll = m_scroll.Get()) {
        scroll->ResetPosition();
    }
    onclick = false;
}
