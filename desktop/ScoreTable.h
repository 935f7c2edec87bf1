#pragma once
#include <map>
#include <optional>
#include <string>

namespace desktop {

// The desktop's leaderboards: the best score submitted to each board, kept in the data directory
// as {"boards": {"<board>": score, ...}}. The social network's list is the board "social". A file
// that is too big or not such a table starts an empty one (logged). Main thread only.
class ScoreTable {
public:
    static constexpr const char* kFileName = "desktop-scores.json";
    static constexpr const char* kSocialBoard = "social";
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // The table kept in `directory` (ending with '/').
    explicit ScoreTable(std::string directory);

    // Keeps the higher of the stored best and `score`, and saves the table when it changed.
    void submit(const std::string& board, int score);
    std::optional<int> best(const std::string& board) const;

    // The social network's answer to a score list request: {"data": [{"user": {"id": ..., "name":
    // "You"}, "score": best}]}, with no entry before a first score.
    std::string socialScoresJson(const std::string& playerId) const;

private:
    void load();
    void save() const;

    std::string _path;
    std::map<std::string, int> _best;
};

}  // namespace desktop
