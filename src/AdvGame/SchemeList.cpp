/*
 * Searches and edits the stored text directly, with no parsed copy. An Entry is just an offset and
 * a length, so any replace or erase can make it stale and find must run again before the next
 * edit.
 */
#include "AdvGame/SchemeList.h"

std::optional<SchemeList::Entry> SchemeList::find(std::string_view key) const {
    std::size_t offset = 0;
    while (offset < _text.size()) {
        std::size_t end = _text.find(';', offset);
        if (end == std::string::npos) end = _text.size();
        const std::string_view entry = std::string_view(_text).substr(offset, end - offset);
        // With "," as the key end, "app,1" is compared as "app"; without a key end, substr takes
        // the whole entry.
        if (entry.substr(0, entry.find(_keyEnd)) == key) return Entry{offset, entry.size()};
        offset = end + 1;
    }
    return std::nullopt;
}

void SchemeList::replace(const Entry& entry, std::string_view newText) { _text.replace(entry.offset, entry.length, newText); }

void SchemeList::erase(const Entry& entry) {
    const bool hasSeparator = entry.offset + entry.length < _text.size();
    // The entry's own ";" goes with it, so erasing "a,0" from "a,0;b,1;" leaves "b,1;".
    _text.erase(entry.offset, entry.length + (hasSeparator ? 1 : 0));
}
