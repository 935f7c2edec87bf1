#pragma once
// The built gnatwing program run headless as a script runs it, with its report and output kept in
// files of a test's directory. Only where the build has the program (GW_GNATWING_EXE).
#include <rapidjson/document.h>

#include <filesystem>
#include <string>

namespace testsupport {

std::string readText(const std::filesystem::path& path);

// " --data-dir 'PATH'"
std::string dataDirFlag(const std::filesystem::path& path);

class GnatwingRun {
public:
    GnatwingRun(const std::filesystem::path& dir, const std::string& name);

    // The exit status of gnatwing --headless with `arguments` and --report.
    int run(const std::string& arguments);

    // The report without its frame times, which differ from run to run.
    rapidjson::Document figures() const;
    std::string reportText() const { return readText(_report); }
    std::string output() const { return readText(_output); }

private:
    std::filesystem::path _report;
    std::filesystem::path _output;
};

}  // namespace testsupport
