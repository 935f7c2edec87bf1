/*
 * Turns a plain text file with one text per line into the keyed string file. runStrings splits the
 * lines, checks their count and encoding, and only then encodes and writes, so rejected input
 * leaves the output file untouched.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "Failure.h"
#include "StringFile.h"
#include "engine/base/Utf8.h"
#include "resources/DataFiles.h"

namespace assetbake {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> splitLines(const Bytes& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (std::uint8_t b : bytes) {
        if (b == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(b));
        }
    }
    // A final newline adds no extra text, but blank lines count: "a\n\n" gives "a" and an empty
    // text.
    if (!line.empty()) {
        lines.push_back(line);
    }
    // Removes one carriage return per line, so files with Windows line ends give the same texts.
    for (std::string& l : lines) {
        if (!l.empty() && l.back() == '\r') {
            l.pop_back();
        }
    }
    return lines;
}

// A key that differs between files yet is the same on every run.
std::uint8_t keyFromName(const std::string& name) {
    // This is the 32-bit FNV-1a hash, which relies on unsigned wrap-around. The cast to an
    // unsigned byte keeps the result the same whether char is signed or not.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    // The result lies in 1..255, never 0, because subtracting a key of 0 would store the texts
    // unchanged.
    return static_cast<std::uint8_t>(hash % 255 + 1);
}

}  // namespace

void runStrings(const fs::path& textFile, const fs::path& outFile, std::optional<std::uint8_t> key) {
    const std::vector<std::string> texts = splitLines(readFile(textFile));
    if (texts.size() != static_cast<size_t>(datafiles::kStringCount)) {
        throw Failure(textFile.string() + ": has " + std::to_string(texts.size()) + " lines; the string table holds " +
                      std::to_string(datafiles::kStringCount) + " texts, one per line");
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!engine::isValidUtf8(texts[i])) {
            throw Failure(textFile.string() + ": line " + std::to_string(i + 1) + " is not valid UTF-8");
        }
    }
    // Only the file name feeds the derived key, so another directory keeps it and a rename can
    // change it. A key passed in wins, even 0.
    writeFile(outFile, encodeStringFile(texts, key.value_or(keyFromName(outFile.filename().string()))));
    std::printf("assetbake: %zu texts written to %s\n", texts.size(), outFile.string().c_str());
}

}  // namespace assetbake
