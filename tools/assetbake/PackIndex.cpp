/*
 * Converts pack records to and from their binary index. Names are stored with a per-record key
 * subtracted from each byte, and the reader adds it back. There is no record count: the reader
 * goes on until the bytes end, and a record's position is its number.
 */
#include "PackIndex.h"

#include "ByteCursor.h"
#include "Failure.h"

namespace assetbake {

namespace {

// The key applies to the characters, not to the length. Subtraction wraps: 'a' (97) with key 100
// is stored as 253, and 253 + 100 wraps back to 97. The length cast relies on the caller's size
// check.
void putKeyedText(Bytes& out, const std::string& text, std::uint8_t key) {
    putU16(out, static_cast<std::uint16_t>(text.size()));
    for (char c : text) {
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - key));
    }
}

std::string takeKeyedText(ByteCursor& cursor, std::uint8_t key, const std::string& field) {
    const std::uint16_t length = cursor.u16((field + " length").c_str());
    const Bytes stored = cursor.take(length, field.c_str());
    std::string text;
    for (std::uint8_t b : stored) {
        text.push_back(static_cast<char>(static_cast<std::uint8_t>(b + key)));
    }
    return text;
}

}  // namespace

Bytes encodePackIndex(const std::vector<PackRecord>& records) {
    Bytes out;
    for (const PackRecord& record : records) {
        // The fixed 16 bytes include the length field itself, so a 10-character name and an
        // 8-character file make 34. The limit is what fits in two bytes.
        const size_t length = 16 + record.name.size() + record.file.size();
        if (length > 0xFFFF) {
            throw Failure("pack record for " + record.name + " is too long");
        }
        putU16(out, static_cast<std::uint16_t>(length));
        putU8(out, record.key);
        putU8(out, static_cast<std::uint8_t>(record.type));
        putKeyedText(out, record.name, record.key);
        putKeyedText(out, record.file, record.key);
        putI32(out, record.offset);
        putI32(out, record.size);
    }
    return out;
}

std::vector<PackRecord> decodePackIndex(const Bytes& bytes, const std::string& what) {
    std::vector<PackRecord> records;
    ByteCursor cursor(bytes, what);
    while (!cursor.atEnd()) {
        const std::string label = what + ": record " + std::to_string(records.size());
        const size_t start = cursor.position();
        // A second cursor over the same bytes carries the record number in its label, while the
        // outer one only steps from record to record.
        ByteCursor fields(bytes, label);
        fields.seek(start);
        const std::uint16_t length = fields.u16("record length");
        PackRecord record;
        // The key must be read before the texts, which cannot be decoded without it.
        record.key = fields.u8("key");
        record.type = static_cast<HeaderType>(fields.u8("type"));
        record.name = takeKeyedText(fields, record.key, "name");
        record.file = takeKeyedText(fields, record.key, "file");
        record.offset = fields.i32("offset");
        record.size = fields.i32("size");
        // The fields take at least 16 bytes, so a length of 0 fails here instead of leaving the
        // loop stuck on one record.
        if (fields.position() - start != length) {
            throw Failure(label + ": record length " + std::to_string(length) + " but its fields take " +
                          std::to_string(fields.position() - start) + " bytes");
        }
        cursor.seek(start + length);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace assetbake
