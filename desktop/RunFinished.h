#pragma once

namespace desktop {

// Tells whoever started the program that the run is over, after the report was written: on the
// desktop main() returns the code itself; a browser's page hears it (Module.gnatwingFinished).
void announceRunFinished(int exitCode);

// Whether the window stays once the run is over: a page goes on showing the last frame (closing the
// window would shrink its canvas to nothing); a desktop window closes with the program.
bool keepsWindowAfterRun();

}  // namespace desktop
