#pragma once

namespace desktop {

// Tells whoever started the program that the run is over, after the report was written: on the
// desktop main() returns the code itself; a browser's page hears it (Module.gnatwingFinished).
void announceRunFinished(int exitCode);

}  // namespace desktop
