#pragma once

// What the last finished run left behind, kept for the whole process so that a report can read it
// after the play screen has gone: the level, score and plane health at game over, and how many
// runs have ended in game over so far. A run abandoned from the pause dialog is not finished.
// Main thread only.
class RunRecord {
public:
    static const RunRecord& last();
    // Called once per run, when the run turns to game over.
    static void finish(int level, int score, int health);

    int getLevel() const { return _level; }
    int getScore() const { return _score; }
    int getHealth() const { return _health; }
    int getRuns() const { return _runs; }

private:
    int _level = 0;
    int _score = 0;
    int _health = 0;
    int _runs = 0;
};
