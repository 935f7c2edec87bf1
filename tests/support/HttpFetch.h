#pragma once
#include "engine/platform/HttpClient.h"

namespace testsupport {

// Sends the request and runs the main-thread queue, as the director does each frame, until its
// answer arrives; a test failure and an empty response when none arrives within 60 s.
engine::HttpResponse fetchAndWait(engine::HttpClient& client, engine::HttpRequest request);

}  // namespace testsupport
