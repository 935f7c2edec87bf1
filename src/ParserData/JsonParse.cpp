/*
 * Parses JSON through a handler placed between RapidJSON's reader and the document. parseJson
 * gives Populate a generator that runs the reader; each event passes through DepthLimitedBuilder,
 * which counts the open containers and can end the parse by returning false. The outcome leaves
 * the generator through captured flags, because Populate returns the document and not a status.
 */
#include "ParserData/JsonParse.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/reader.h>

#include "engine/base/Log.h"

namespace {

// Passes every parse event on to the document and stops the parse when an array or object would
// open one level too deep.
class DepthLimitedBuilder {
public:
    explicit DepthLimitedBuilder(rapidjson::Document& document) : _document(document) {}

    bool tooDeep() const { return _tooDeep; }

    bool Null() { return _document.Null(); }
    bool Bool(bool value) { return _document.Bool(value); }
    bool Int(int value) { return _document.Int(value); }
    bool Uint(unsigned value) { return _document.Uint(value); }
    bool Int64(std::int64_t value) { return _document.Int64(value); }
    bool Uint64(std::uint64_t value) { return _document.Uint64(value); }
    bool Double(double value) { return _document.Double(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) { return _document.RawNumber(text, length, copy); }
    bool String(const char* text, rapidjson::SizeType length, bool copy) { return _document.String(text, length, copy); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return _document.Key(text, length, copy); }
    // The depth is tested first, so a container that is refused never reaches the document.
    bool StartObject() { return open() && _document.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return close() && _document.EndObject(members); }
    bool StartArray() { return open() && _document.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return close() && _document.EndArray(elements); }

private:
    bool open() {
        // The 64th nested container is still accepted and the 65th stops the parse. Plain values
        // do not count as a level.
        _tooDeep = ++_depth > kMaxJsonDepth;
        return !_tooDeep;
    }
    bool close() {
        --_depth;
        return true;
    }

    rapidjson::Document& _document;
    unsigned _depth = 0;
    bool _tooDeep = false;
};

}  // namespace

bool parseJson(std::string_view text, rapidjson::Document& document) {
    bool parsed = false;
    bool tooDeep = false;
    // Populate keeps the root only when the generator succeeds and drops partial values otherwise.
    auto generator = [&](rapidjson::Document& target) {
        // The stream is bounded by the length, so the text needs no closing NUL. The wrapper
        // around it skips a UTF-8 byte order mark.
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
        DepthLimitedBuilder builder(target);
        rapidjson::Reader reader;
        // Without the stop-when-done flag the reader reports an error for anything but white space
        // after the first value.
        parsed = !reader.Parse<rapidjson::kParseIterativeFlag>(input, builder).IsError();
        tooDeep = builder.tooDeep();
        return parsed;
    };
    // Populate leaves the old value in place when the generator fails, so a reused document would
    // otherwise still show its previous content.
    document.SetNull();
    document.Populate(generator);
    if (tooDeep) engine::log("JSON: nested deeper than %u levels; not read", kMaxJsonDepth);
    return parsed;
}
