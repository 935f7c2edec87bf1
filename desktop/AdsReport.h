#pragma once
#include "desktop/Report.h"
#include "desktop/TestAdNetwork.h"

namespace desktop {

// The report's "ads" object: {"mode": "fill", "banners_shown": n, "interstitials_requested": n,
// "interstitials_shown": n, "gifts_requested": n, "gifts_earned": n, "failures": n,
// "failed_networks": [ids in order], "by_network": {"<id>": {the same counts}}}.
ReportObject adsReportOf(const TestAdNetwork& network);

}  // namespace desktop
