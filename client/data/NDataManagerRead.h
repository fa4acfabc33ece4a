/*
 * Turns a table's files into rows, from binary snapshots where they are allowed and complete, and
 * from XML otherwise. The keyed and list readers each supply three callables (clear, add,
 * readNode) to ReadRowsScheme, so one scheme fills both maps and vectors. A snapshot counts only
 * as a whole: one missing or refused file sends the entire table to XML. The load flag guards the
 * outer entry points, while ReadKeyedRows leaves it to its caller.
 */
#pragma once

// The reading scheme's templates; included by NDataManager.h, not on its own.

#include "engine/codec/BinarySnapshot.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace ndata_detail {

// Writes a key for log lines. Each kind needs its own compile-time branch, as std::to_string takes
// neither a string nor a scoped enum; an enum key of value 7 is written as "7".
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<Key>) {
        return std::to_string(static_cast<std::int64_t>(key));
    } else {
        return std::to_string(key);
    }
}

}  // namespace ndata_detail

template <class Key, class Row>
void NDataManager::ReadKeyedTable(std::string_view loader, bool& loadFlag, std::vector<std::string>& paths,
                                  NTableMap<Key, Row>& rows, const NTableFields<Row>& fields, Key Row::*key,
                                  const TableOptions& options,
                                  const std::function<void(const std::shared_ptr<Row>&)>& afterRow) {
    if (loadFlag) {
        return;
    }
    // Raised before reading, so a row setter that leads back to this table returns at once instead
    // of reading it again.
    loadFlag = true;
    ReadKeyedRows(
        loader, loadFlag, paths, rows, [key](const Row& row) { return row.*key; },
        [&fields](const eng::XmlTable::Node& node, const NTableSource& source) {
            auto row = std::make_shared<Row>();
            fields.Read(node, *row, source);
            return row;
        },
        options, afterRow);
}

template <class Row, class Clear, class Add, class ReadNode>
bool NDataManager::ReadRowsScheme(std::string_view loader, bool& loadFlag, std::vector<std::string>& paths,
                                  const TableOptions& options, Clear clear, Add add, ReadNode readNode) {
    // Rows that are no record (they hold other tables' rows) have a snapshot form of their own, read by their
    // loader.
    if constexpr (requires { Row::EngRecordInfo(); }) {
        if (m_ReadFromBin && options.snapshot) {
            std::vector<Row> snapshot;
            if (ReadSnapshotFiles(loader, paths, snapshot)) {
                // The old rows go only after every snapshot file was read, so a refused snapshot
                // changes nothing before the XML takes over.
                clear();
                for (Row& row : snapshot) {
                    add(std::move(row));
                }
                if (!options.keepPaths) {
                    paths.clear();
                }
                return true;
            }
        }
    }
    bool complete = ReadTableFiles(
        loader, loadFlag, paths, [&](const eng::XmlTable::Node& root, const NTableSource& source) {
            if (!options.keptAcrossFiles) {
                // Runs once per file, before its rows: files of 3 and 5 rows leave 5. The value
                // from clear() says whether there were rows to replace.
                LogReplacedRows(source, clear());
            }
            for (eng::XmlTable::Node node : root) {
                if (options.rowElement.empty() || node.Name() == options.rowElement) {
                    readNode(node, source);
                }
            }
        });
    // After an incomplete read the paths stay, so the files are still listed for another attempt.
    if (complete && !options.keepPaths) {
        paths.clear();
    }
    return complete;
}

template <class Key, class Row, class KeyOf, class ReadRow>
bool NDataManager::ReadKeyedRows(std::string_view loader, bool& loadFlag, std::vector<std::string>& paths,
                                 NTableMap<Key, Row>& rows, KeyOf keyOf, ReadRow readRow,
                                 const TableOptions& options,
                                 const std::function<void(const std::shared_ptr<Row>&)>& afterRow) {
    auto clear = [&rows] {
        bool had = !rows.Empty();
        rows.Clear();
        return had;
    };
    auto add = [&](Row&& row) {
        // The key is copied out before the row is moved from, since the move may empty the member
        // it comes from.
        Key rowKey = keyOf(row);
        rows.Insert(rowKey, std::make_shared<Row>(std::move(row)));
    };
    auto readNode = [&](const eng::XmlTable::Node& node, const NTableSource& source) {
        // Must exist before readRow, as it gathers the unknown names met while the cells are
        // converted. They are reported afterwards because the line needs the row's key; a skipped
        // row reports none.
        NTableValue::CollectUnknownNames unknown;
        std::shared_ptr<Row> row = readRow(node, source);
        if (!row) {
            return;
        }
        Key rowKey = keyOf(*row);
        for (const NTableValue::UnknownNames::Entry& entry : unknown.Entries()) {
            ReportTableLine(fmt::format("{} row {}: {} has unknown name \"{}\"", TableNameOf(source.path),
                                        ndata_detail::KeyText(rowKey), entry.cell, entry.text));
        }
        // A refused row ends here and never reaches afterRow. A duplicateLine callback takes
        // precedence over silentDuplicates.
        if (!rows.Insert(rowKey, row)) {
            if (options.duplicateLine) {
                options.duplicateLine(ndata_detail::KeyText(rowKey));
            } else if (!options.silentDuplicates) {
                eng::Log::Error("{}{}{} duplicated.", loader, options.duplicateSeparator,
                                ndata_detail::KeyText(rowKey));
            }
            return;
        }
        if (afterRow) {
            afterRow(row);
        }
    };
    return ReadRowsScheme<Row>(loader, loadFlag, paths, options, clear, add, readNode);
}

// Rows have no key here, so repeated ones all stay, in file order.
template <class Row>
void NDataManager::ReadListTable(std::string_view loader, bool& loadFlag, std::vector<std::string>& paths,
                                 std::vector<std::shared_ptr<Row>>& rows, const NTableFields<Row>& fields,
                                 const TableOptions& options) {
    if (loadFlag) {
        return;
    }
    loadFlag = true;
    auto clear = [&rows] {
        bool had = !rows.empty();
        rows.clear();
        return had;
    };
    auto add = [&rows](Row&& row) { rows.push_back(std::make_shared<Row>(std::move(row))); };
    auto readNode = [&](const eng::XmlTable::Node& node, const NTableSource& source) {
        auto row = std::make_shared<Row>();
        fields.Read(node, *row, source);
        rows.push_back(std::move(row));
    };
    ReadRowsScheme<Row>(loader, loadFlag, paths, options, clear, add, readNode);
}

template <class Row>
bool NDataManager::ReadSnapshotFiles(std::string_view loader, const std::vector<std::string>& paths,
                                     std::vector<Row>& rows) {
    m_SnapshotLeft = {};
    for (const std::string& path : paths) {
        std::optional<std::string> bytes = LoadSnapshotBytes(loader, path);
        // Counted before the check, so the failing file is included: if the third file is missing,
        // the count is 3.
        ++m_SnapshotLeft.counted;
        if (!bytes) {
            m_SnapshotLeft.paths = &paths;
            m_SnapshotLeft.missing = path;
            return false;
        }
        std::vector<Row> read;
        eng::CodecResult result = eng::BinarySnapshot::Read(*bytes, read);
        if (!result) {
            eng::Log::Error("{}: the snapshot of {} is refused ({}); the table's XML files are read instead",
                            loader, path, result.message);
            // The missing path stays unset here, which tells a refused snapshot from an absent
            // one.
            m_SnapshotLeft.paths = &paths;
            return false;
        }
        // Replaces the rows of the file before, so with several paths the last file's rows remain.
        rows = std::move(read);
    }
    m_SnapshotLeft = {};
    return true;
}
