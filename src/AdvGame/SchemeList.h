#pragma once
#include <optional>
#include <string>
#include <string_view>

// A stored list of entries that each end with ";" (the last one may lack it), keyed by the text
// before `keyEnd` in the entry (the whole entry when it has none). Edits touch only the entry
// they name, so lists written by older builds read back unchanged.
class SchemeList {
public:
    struct Entry {
        std::size_t offset;  // of the entry's first character
        std::size_t length;  // without its ";"
    };

    SchemeList(std::string text, char keyEnd) : _text(std::move(text)), _keyEnd(keyEnd) {}

    const std::string& text() const { return _text; }
    std::optional<Entry> find(std::string_view key) const;
    std::string_view entryText(const Entry& entry) const { return std::string_view(_text).substr(entry.offset, entry.length); }
    void replace(const Entry& entry, std::string_view newText);
    void erase(const Entry& entry);

    // A key that would break the stored form (empty, or holding a separator) is refused.
    static bool isStorableKey(std::string_view key) { return !key.empty() && key.find_first_of(";,") == std::string_view::npos; }

private:
    std::string _text;
    char _keyEnd;
};
