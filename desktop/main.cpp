// gnatwing: parses the command line and hands over to the host.
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/Host.h"
#include "desktop/RunFinished.h"

namespace {

// Static: a browser's run ends after main() has returned.
int exitCode = 0;

void finish(int code) {
    exitCode = code;
    desktop::announceRunFinished(code);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "gnatwing";
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const desktop::ParseResult parsed = desktop::parseCommandLine(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "gnatwing: %s\n%s", parsed.error.c_str(), desktop::usageText(program).c_str());
        finish(2);
    } else if (parsed.options->help) {
        std::fputs(desktop::usageText(program).c_str(), stdout);
        finish(0);
    } else {
        desktop::runHost(*parsed.options, program, &finish);
    }
    return exitCode;
}
