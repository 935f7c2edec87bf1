#pragma once

// The Java side's classes, by the slash-separated paths JNI finds them by. The bridges, the
// exported callbacks' registration, the desktop stand-ins and the tests all read this one list.
namespace javaclass {

inline constexpr const char* kAdsHelper = "com/games/helper/ads/AdsHelper";
inline constexpr const char* kFIRDatabaseHelper = "com/games/helper/fir/FIRDatabaseHelper";
inline constexpr const char* kGameHelper = "com/games/helper/game/GameHelper";
inline constexpr const char* kGGHelper = "com/games/helper/game/GGHelper";
inline constexpr const char* kGameActivity = "com/games/activities/GameActivity";
inline constexpr const char* kFBHelper = "com/games/helper/fb/FBHelper";
inline constexpr const char* kVideoHelper = "com/games/helper/video/VideoHelper";
inline constexpr const char* kAudioHelper = "com/games/helper/audio/AudioHelper";

}  // namespace javaclass
