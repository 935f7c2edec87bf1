/*
 * Holds the built-in interface texts in two languages as parallel lists. A text carries no
 * explicit id: its position is its id, so both lists need the same length and the same order, and
 * a text added to one has to be added to the other at the same index. The accessors return
 * references to constant lists that are built once, on the first call, and live as long as the
 * program.
 */
#include "StringTexts.h"

namespace assetbake {

// Ids 9 and 10 label the buttons of the quit confirmation.
const std::vector<std::string>& defaultTexts() {
    // The row order alone sets the ids; the numbers beside the rows are comments and must be kept
    // in step by hand. Leaving out a comma still compiles, because adjacent literals are joined:
    // "Yes" "No" would become the one text YesNo, and every later id would drop by one.
    static const std::vector<std::string> texts = {
        "Loading...",                           // 0
        "Please wait",                          // 1
        "No network connection",                // 2
        "Press back again to exit",             // 3
        "OK",                                   // 4
        "Cancel",                               // 5
        "Notice",                               // 6
        "Exit",                                 // 7
        "Do you want to quit?",                 // 8
        "Yes",                                  // 9
        "No",                                   // 10
        "Play",                                 // 11
        "High Score",                           // 12
        "Score",                                // 13
        "Level",                                // 14
        "Pause",                                // 15
        "Resume",                               // 16
        "Game Over",                            // 17
        "Share",                                // 18
        "Rate",                                 // 19
        "Sound on",                             // 20
        "Sound off",                            // 21
        "Download",                             // 22
        "Close",                                // 23
        "Connection failed, please try again",  // 24
        "Daily gift",                           // 25
        "Watch a video to get a gift",          // 26
        "A new version is available",           // 27
    };
    return texts;
}

// Matches defaultTexts row for row: id 9, for example, is Yes there and Có here.
const std::vector<std::string>& vietnameseTexts() {
    // Accented letters take several bytes in UTF-8, so a text's byte length exceeds its letter
    // count: Đ alone is two bytes. The source must stay saved as UTF-8 for the right bytes to
    // reach the strings.
    static const std::vector<std::string> texts = {
        "Đang tải...",                         // 0
        "Vui lòng đợi",                        // 1
        "Không có kết nối mạng",               // 2
        "Nhấn quay lại lần nữa để thoát",      // 3
        "Đồng ý",                              // 4
        "Hủy",                                 // 5
        "Thông báo",                           // 6
        "Thoát",                               // 7
        "Bạn có muốn thoát?",                  // 8
        "Có",                                  // 9
        "Không",                               // 10
        "Chơi",                                // 11
        "Điểm cao",                            // 12
        "Điểm",                                // 13
        "Cấp độ",                              // 14
        "Tạm dừng",                            // 15
        "Tiếp tục",                            // 16
        "Kết thúc",                            // 17
        "Chia sẻ",                             // 18
        "Đánh giá",                            // 19
        "Bật âm thanh",                        // 20
        "Tắt âm thanh",                        // 21
        "Tải về",                              // 22
        "Đóng",                                // 23
        "Kết nối thất bại, vui lòng thử lại",  // 24
        "Quà hằng ngày",                       // 25
        "Xem video để nhận quà",               // 26
        "Đã có phiên bản mới",                 // 27
    };
    return texts;
}

}  // namespace assetbake
