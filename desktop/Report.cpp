/*
 * Turns the figures of a run into indented JSON and writes them to a file. The helpers share one
 * writer and add to whichever object or array is open, so their callers must keep names, values
 * and brackets in step. toJson() puts the fixed fields first, then the extra fields and the named
 * objects; writeTo() saves that text.
 */
#include "desktop/Report.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdio>
#include <fstream>

namespace desktop {
namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// Passing the length keeps text with a zero byte whole.
void writeString(Writer& writer, const std::string& text) {
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeNames(Writer& writer, const char* key, const std::vector<std::string>& names) {
    writer.Key(key);
    writer.StartArray();
    for (const std::string& name : names) writeString(writer, name);
    writer.EndArray();
}

void writeValue(Writer& writer, const ReportValue& value) {
    std::visit(
        [&writer](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Exactly one branch is compiled in for each type the variant can hold. A type added
            // to ReportValue needs a branch here too: without one it would still compile, but
            // leave a name with no value.
            if constexpr (std::is_same_v<T, std::int64_t>) writer.Int64(v);
            if constexpr (std::is_same_v<T, double>) writer.Double(v);
            if constexpr (std::is_same_v<T, bool>) writer.Bool(v);
            if constexpr (std::is_same_v<T, std::string>) writeString(writer, v);
            if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) {
                writer.StartArray();
                for (const std::int64_t number : v) writer.Int64(number);
                writer.EndArray();
            }
        },
        value);
}

// Writes no braces of its own, so it serves both the top level and a nested object.
void writeFields(Writer& writer, const std::vector<ReportField>& fields) {
    for (const auto& [name, value] : fields) {
        writeString(writer, name);
        writeValue(writer, value);
    }
}

void writeObject(Writer& writer, const ReportObject& object) {
    writeString(writer, object.name);
    writer.StartObject();
    writeFields(writer, object.fields);
    // Recurses to whatever depth the objects nest; an object without fields or inner objects comes
    // out as {}.
    for (const ReportObject& inner : object.objects) writeObject(writer, inner);
    writer.EndObject();
}

}  // namespace

std::string RunReport::toJson() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    // Cuts doubles off after three decimals rather than rounding: 16.6789 is written as 16.678.
    writer.SetMaxDecimalPlaces(3);
    writer.StartObject();
    writer.Key("frames");
    writer.Uint64(frames);
    writer.Key("seed");
    writer.Uint64(seed);
    writer.Key("screen");
    writeString(writer, screen);
    writeNames(writer, "screens", screens);
    writeNames(writer, "dialogs", dialogs);
    writer.Key("frame_ms");
    writer.StartObject();
    writer.Key("median");
    writer.Double(frameMs.median);
    writer.Key("p99");
    writer.Double(frameMs.p99);
    writer.Key("max");
    writer.Double(frameMs.max);
    writer.EndObject();
    writer.Key("frame");
    writer.StartArray();
    writer.Int(frameWidth);
    writer.Int(frameHeight);
    writer.EndArray();
    writeFields(writer, extra);
    for (const ReportObject& object : objects) writeObject(writer, object);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool RunReport::writeTo(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << toJson();
    // Closing flushes the buffered text, so the test below also catches a write that fails only at
    // that point, not just a failed open.
    out.close();
    if (!out) {
        std::fprintf(stderr, "gnatwing: can't write the report %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace desktop
