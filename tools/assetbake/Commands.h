#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace assetbake {

// Each command throws Failure on bad input; `check` returns the number of problems it found.
void runBuild(const std::filesystem::path& outDir);
void runPack(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir);
void runStrings(const std::filesystem::path& textFile, const std::filesystem::path& outFile,
                std::optional<std::uint8_t> key);
void runUnpack(const std::filesystem::path& assetsDir, const std::filesystem::path& outDir);
int runCheck(const std::filesystem::path& assetsDir);
// From `assetsDir`'s pack when given, else freshly painted.
void runSheet(const std::filesystem::path& outFile, const std::optional<std::filesystem::path>& assetsDir);

}  // namespace assetbake
