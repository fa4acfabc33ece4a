// The operations of NDataManager that ask or read the session: the class is below the session (client/data),
// so they are defined here, where the session is known.
#include "client/data/NDataManager.h"
#include "client/base/NUtil.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NTextAsset.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

// Reads the list file of the session's publisher and adds its paths to this manager's lists. On
// failure the file name goes into m_LoadFailures and the lists stay as they were.
void NDataManager::LoadXmlList() {
    std::filesystem::path base(m_XmlLoadingPath);
    // This value stays in force when there is no session to name a publisher.
    NSession::Publisher publisher = NSession::Publisher::Varento;
    if (NSession* session = NSession::sm_Session()) {
        publisher = session->m_publisher;
    }
    // The publisher goes between stem and extension: Data/List.xml with a publisher whose text is
    // X gives Data/List_X.xml.
    std::string name =
        eng::TextFormat::Format("{0}/{1}_{2}{3}", base.parent_path().generic_string(), base.stem().string(),
                                eng::EnumToString(publisher), base.extension().string());
    eng::Log::Info("LoadXmlList::{} Full Path.", name);
    std::shared_ptr<const NTextAsset> asset =
        AssetLoader::LoadAsset<NTextAsset>(name, false, GameLoad::CachingType::Mortality_LoadStep);
    if (!asset || asset->text.empty()) {
        eng::Log::Error("LoadXmlList::{} cant loading.", name);
        m_LoadFailures.push_back(name);
        return;
    }
    // Nothing of a broken list is trusted: its paths are added only once the whole file has read well.
    std::vector<std::pair<std::vector<std::string>*, std::string>> additions;
    std::string error;
    std::optional<eng::XmlTable> document = eng::XmlTable::ParseView(asset->text, &error);
    if (document) {
        const std::vector<ListKey>& keys = ListKeys();
        for (eng::XmlTable::Node keyNode : document->Root()) {
            auto key = std::find_if(keys.begin(), keys.end(),
                                    [&](const ListKey& entry) { return entry.element == keyNode.Name(); });
            // An element that no list key names is skipped and does not count as a failure.
            if (key == keys.end()) {
                continue;
            }
            for (eng::XmlTable::Node pathNode : keyNode) {
                if (pathNode.Name() == "xmlPath") {
                    // Only the address of the target list is noted here. The text is copied into
                    // its own string, so it outlives the document.
                    additions.emplace_back(&(this->*(key->paths)), std::string(pathNode.Text()));
                }
            }
        }
        // An error may show only after the walk has ended; dropping the document sends it through
        // the same failure branch as a failed parse.
        if (!document->Finish()) {
            error = document->Error();
            document.reset();
        }
    }
    if (!document) {
        eng::Log::Error("LoadXmlList::{} is not readable XML ({})", name, error);
        m_LoadFailures.push_back(name);
        return;
    }
    for (auto& [list, path] : additions) {
        // The search also sees paths added earlier in this loop, so repeats within the file are
        // dropped, and loading the same file twice adds nothing new.
        if (std::find(list->begin(), list->end(), path) == list->end()) {
            list->push_back(std::move(path));
        }
    }
}
