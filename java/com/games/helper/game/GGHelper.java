package com.games.helper.game;

import com.games.test.JavaSide;

/** The games services leaderboard, for tests. */
public final class GGHelper {
    private GGHelper() {}

    public static void submitScore(int score, String board) {
        JavaSide.record("GGHelper.submitScore", score, board);
    }

    public static void showLeaderBoard(String board) {
        JavaSide.record("GGHelper.showLeaderBoard", board);
    }
}
