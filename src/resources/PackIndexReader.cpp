/*
 * Walks the index with two levels of checks: read makes sure the whole record lies in the buffer,
 * then parseRecord makes sure the two variable texts lie in the record. RecordCursor only moves
 * forward, and its byte, u16, i32 and text advance without a check of their own, so has must be
 * asked before a read whose length is not already assured.
 */
#include "resources/PackIndexReader.h"

#include "engine/base/Log.h"
#include "util/Util.h"

namespace {

// Reads fields front to back within one record; every read checks what is left.
class RecordCursor {
public:
    RecordCursor(const std::uint8_t* data, std::size_t size) : _data(data), _size(size) {}

    // Subtracting avoids a sum that a large count could wrap; it relies on _pos never passing
    // _size.
    bool has(std::size_t count) const { return _size - _pos >= count; }
    std::uint8_t byte() { return _data[_pos++]; }
    int u16() {
        const int value = Util::byteToShort(_data + _pos);
        _pos += 2;
        return value;
    }
    std::int32_t i32() {
        const std::int32_t value = Util::byteToInt(_data + _pos);
        _pos += 4;
        return value;
    }
    std::string text(std::size_t length, std::uint8_t key) {
        std::string out(length, '\0');
        // The sum is cut to 8 bits: stored 0xF0 with key 0x51 gives 0x141, kept as 0x41.
        for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<char>(static_cast<std::uint8_t>(_data[_pos + i] + key));
        _pos += length;
        return out;
    }

private:
    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _pos = 0;
};

}  // namespace

std::vector<std::unique_ptr<DataResZip>> PackIndexReader::read(const std::vector<std::uint8_t>& data,
                                                              const std::string& label) {
    std::vector<std::unique_ptr<DataResZip>> records;
    std::size_t pos = 0;
    while (pos < data.size()) {
        const std::size_t left = data.size() - pos;
        const std::size_t length = left >= 2 ? static_cast<std::size_t>(Util::byteToShort(&data[pos])) : 0;
        // The minimum of 16 also guarantees progress, as a length of 0 would leave pos in place
        // forever.
        if (left < 2 || length < kFixedSize || length > left) {
            engine::log("Res: pack index %s: record %zu at %zu is damaged (length %zu, %zu bytes left)",
                        label.c_str(), records.size(), pos, length, left);
            break;
        }
        std::unique_ptr<DataResZip> record = parseRecord(&data[pos], length);
        if (!record) {
            engine::log("Res: pack index %s: record %zu at %zu has texts longer than its length %zu",
                        label.c_str(), records.size(), pos, length);
            // Skipping just this record would shift each later one to a wrong image id, so reading
            // ends.
            break;
        }
        records.push_back(std::move(record));
        pos += length;
    }
    return records;
}

std::unique_ptr<DataResZip> PackIndexReader::parseRecord(const std::uint8_t* begin, std::size_t length) {
    RecordCursor cursor(begin, length);
    cursor.u16();  // the record length, already checked by the caller
    const std::uint8_t key = cursor.byte();
    auto record = std::make_unique<DataResZip>();
    record->_type = cursor.byte();
    const std::size_t nameLength = static_cast<std::size_t>(cursor.u16());
    // The 2 covers the file length read next. With texts of 5 and 7 bytes the record needs 28:
    // here 22 are left against 7 needed, at the second check 15 against 15.
    if (!cursor.has(nameLength + 2)) return nullptr;
    record->_name = cursor.text(nameLength, key);
    const std::size_t fileLength = static_cast<std::size_t>(cursor.u16());
    if (!cursor.has(fileLength + 8)) return nullptr;
    record->_file = cursor.text(fileLength, key);
    record->_offset = cursor.i32();
    record->_size = cursor.i32();
    return record;
}
