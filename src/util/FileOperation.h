#pragma once
#include <memory>
#include <string>
#include <vector>

#include "util/ItemNotifyModel.h"

// The notification file "notifyData.dat" in the writable directory: records of an 8-byte
// little-endian number, a 4-byte little-endian text length and the text, back to back.
class FileOperation {
public:
    // Writes every item in order, replacing the file whole or not at all. Refuses (logs, writes
    // nothing) a list with a text over ItemNotifyModel::kMaxTextBytes, which could not be read back.
    static void saveNotify(const std::vector<ItemNotifyModel*>& items);
    // The records with a number above 0, in file order. A length outside 0..kMaxTextBytes or a
    // record cut short by the end ends the read (logged as damaged, earlier records kept). Only the
    // first kMaxRecords records are read (logged when there are more).
    static std::vector<std::unique_ptr<ItemNotifyModel>> readNotify();
    // A few notifications are pending at a time; this bounds the read to about 3 MB.
    static constexpr std::size_t kMaxRecords = 10000;

    static std::string notifyFilePath();
};
