#include "util/FileOperation.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr std::size_t kNumberBytes = 8;
constexpr std::size_t kLengthBytes = 4;

void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t readLittleEndian(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return value;
}

std::vector<std::uint8_t> encodeRecords(const std::vector<ItemNotifyModel*>& items) {
    std::vector<std::uint8_t> bytes;
    for (const ItemNotifyModel* item : items) {
        appendLittleEndian(bytes, static_cast<std::uint64_t>(item->number), kNumberBytes);
        appendLittleEndian(bytes, item->text.size(), kLengthBytes);
        bytes.insert(bytes.end(), item->text.begin(), item->text.end());
    }
    return bytes;
}

bool hasOverlongText(const std::vector<ItemNotifyModel*>& items) {
    for (const ItemNotifyModel* item : items) {
        if (item->text.size() > ItemNotifyModel::kMaxTextBytes) return true;
    }
    return false;
}

// One record from the stream. Returns false at the end of the file, on a record cut short and on
// a length the file may not hold (`damaged` tells the last two apart from a clean end).
bool readRecord(std::istream& in, ItemNotifyModel& record, bool& damaged) {
    std::array<std::uint8_t, kNumberBytes + kLengthBytes> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        damaged = in.gcount() > 0;
        return false;
    }
    record.number = static_cast<std::int64_t>(readLittleEndian(head.data(), kNumberBytes));
    const auto length = static_cast<std::int32_t>(readLittleEndian(head.data() + kNumberBytes, kLengthBytes));
    if (length < 0 || static_cast<std::size_t>(length) > ItemNotifyModel::kMaxTextBytes) {
        damaged = true;
        return false;
    }
    record.text.resize(static_cast<std::size_t>(length));
    damaged = !in.read(record.text.data(), length);
    return !damaged;
}

}  // namespace

std::string FileOperation::notifyFilePath() { return engine::FileUtils::instance().getWritablePath() + "notifyData.dat"; }

void FileOperation::saveNotify(const std::vector<ItemNotifyModel*>& items) {
    const std::string path = notifyFilePath();
    if (hasOverlongText(items)) {
        engine::log("notify: a text is longer than %zu bytes, %s not written", ItemNotifyModel::kMaxTextBytes,
                    path.c_str());
        return;
    }
    if (!engine::FileUtils::instance().writeDataToFile(encodeRecords(items), path)) {
        engine::log("can not open file %s", path.c_str());
    }
}

std::vector<std::unique_ptr<ItemNotifyModel>> FileOperation::readNotify() {
    std::vector<std::unique_ptr<ItemNotifyModel>> items;
    const std::string path = notifyFilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log("can not open file %s", path.c_str());
        return items;
    }
    ItemNotifyModel record;
    bool damaged = false;
    std::size_t records = 0;
    for (; records < kMaxRecords && readRecord(in, record, damaged); ++records) {
        if (record.number > 0) items.push_back(std::make_unique<ItemNotifyModel>(record));
    }
    if (damaged) engine::log("notify: %s is damaged, read stopped after %zu records", path.c_str(), items.size());
    if (records == kMaxRecords && in.peek() != std::char_traits<char>::eof()) {
        engine::log("notify: %s holds more than %zu records; the rest is not read", path.c_str(), kMaxRecords);
    }
    return items;
}
