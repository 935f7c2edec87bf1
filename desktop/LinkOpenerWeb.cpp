#include <emscripten/emscripten.h>

#include "desktop/LinkAnswers.h"

namespace desktop {
namespace {

// In a new tab that cannot reach back into the game's page.
EM_JS(void, gw_open_in_new_tab, (const char* address), {
    window.open(UTF8ToString(address), '_blank', 'noopener');
});

}  // namespace

void LinkAnswers::openWithDesktop(const std::string& address) { gw_open_in_new_tab(address.c_str()); }

}  // namespace desktop
