#include "loading/DataLoader.h"

#include <memory>

#include "engine/platform/HttpClient.h"
#include "loading/DownloadLimits.h"

namespace {

std::string textOf(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

void DataLoader::loadData(const std::string& url, Callback onStart, Callback onFail, DataCallback onData) {
    auto* loader = new DataLoader;
    loader->onStart = std::move(onStart);
    loader->onFail = std::move(onFail);
    loader->onData = std::move(onData);
    startDownload(loader, url);
}

void DataLoader::loadDataWithH(const std::string& url, Callback onStart, Callback onFail,
                               DataWithHeadersCallback onDataWithHeaders) {
    auto* loader = new DataLoader;
    loader->withHeaders = 1;
    loader->onStart = std::move(onStart);
    loader->onFail = std::move(onFail);
    loader->onDataWithHeaders = std::move(onDataWithHeaders);
    startDownload(loader, url);
}

void DataLoader::startDownload(DataLoader* loader, const std::string& url) {
    std::shared_ptr<DataLoader> owned(loader);
    if (owned->onStart) owned->onStart();
    engine::HttpClient::getInstance().send(
        DownloadLimits::get(url, DownloadLimits::Kind::Text),
        [owned](const engine::HttpResponse& response) { owned->onHttpRequestCompleted(response); });
}

void DataLoader::onHttpRequestCompleted(const engine::HttpResponse& response) {
    if (!response.succeeded || response.statusCode != 200 || response.body.empty()) {
        if (onFail) onFail();
        return;
    }
    const std::string body = textOf(response.body);
    if (withHeaders == 1) {
        if (onDataWithHeaders) onDataWithHeaders(textOf(response.headers).c_str(), body.c_str());
    } else if (onData) {
        onData(body.c_str());
    }
}
