/*
 * Runs the gnatwing program through the shell and reads back the report and output files it
 * leaves. Call run before the readers, which only look at those files.
 */
#include "tests/support/GnatwingRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::stringstream text;
    // A file that cannot be opened gives an empty text, not an error.
    text << std::ifstream(path).rdbuf();
    return text.str();
}

std::string dataDirFlag(const fs::path& path) { return " --data-dir '" + path.string() + "'"; }

GnatwingRun::GnatwingRun(const fs::path& dir, const std::string& name)
    : _report(dir / (name + ".json")), _output(dir / (name + ".txt")) {}

int GnatwingRun::run(const std::string& arguments) {
#ifdef GW_GNATWING_EXE
    const std::string command = std::string("'") + GW_GNATWING_EXE + "' --headless " + arguments + " --report '" +
                                _report.string() + "' >'" + _output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // -1 stands for an end without an exit status, such as by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#else
    ADD_FAILURE() << "this build has no gnatwing program";
    return -1;
#endif
}

rapidjson::Document GnatwingRun::figures() const {
    rapidjson::Document doc;
    const std::string text = readText(_report);
    EXPECT_FALSE(doc.Parse(text.c_str()).HasParseError()) << text;
    // RemoveMember needs an object, which a failed parse does not give.
    if (doc.IsObject()) doc.RemoveMember("frame_ms");
    return doc;
}

}  // namespace testsupport
