/*
 * Copies the test network's figures into a tree of report fields and nested objects. The totals
 * and each network's counts pass through the same helper, so their keys cannot drift apart.
 */
#include "desktop/AdsReport.h"

#include <string>

namespace desktop {
namespace {

// The braces around each count allow only a widening conversion, so a count type that does not fit
// std::int64_t fails to compile.
std::vector<ReportField> countsOf(const AdCounts& counts) {
    return {{"interstitials_requested", std::int64_t{counts.interstitialsRequested}},
            {"interstitials_shown", std::int64_t{counts.interstitialsShown}},
            {"gifts_requested", std::int64_t{counts.giftsRequested}},
            {"gifts_earned", std::int64_t{counts.giftsEarned}},
            {"failures", std::int64_t{counts.failures}}};
}

}  // namespace

ReportObject adsReportOf(const TestAdNetwork& network) {
    const AdFigures& figures = network.figures();
    ReportObject ads{"ads", {{"mode", std::string(adsModeName(network.mode()))}, {"banners_shown", std::int64_t{figures.bannersShown}}}, {}};
    // Appended after mode and banners_shown, so the totals sit beside them in "ads" instead of in
    // an object of their own.
    for (ReportField& field : countsOf(figures.total)) ads.fields.push_back(std::move(field));
    ads.fields.emplace_back("failed_networks", std::vector<std::int64_t>(figures.failedNetworks.begin(), figures.failedNetworks.end()));
    ReportObject byNetwork{"by_network", {}, {}};
    // The network's number becomes text because it serves as the nested object's name.
    for (const auto& [id, counts] : figures.byNetwork) byNetwork.objects.push_back({std::to_string(id), countsOf(counts), {}});
    ads.objects.push_back(std::move(byNetwork));
    return ads;
}

}  // namespace desktop
