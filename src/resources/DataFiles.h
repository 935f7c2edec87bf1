#pragma once

// The data files the game reads, by their paths in the assets folder, and how many texts a string
// file holds. The game, the asset baker and the tests read this one declaration.
namespace datafiles {

// The texts by string id: the default language's, and the Vietnamese ones.
inline constexpr const char* kStrings = "datar/dats126723.dat";
inline constexpr const char* kStringsVn = "datar/datsvn126723.dat";
inline constexpr int kStringCount = 28;

// Where each image id's bytes are stored in the packed image files.
inline constexpr const char* kPackIndex = "datar/dat1534689.dat";

}  // namespace datafiles
