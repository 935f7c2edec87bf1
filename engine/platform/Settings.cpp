#include "engine/platform/Settings.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/platform/FileUtils.h"
#include "engine/platform/PersistWritable.h"
#include "engine/platform/SettingsDatabase.h"

namespace engine {
namespace {

using Value = SettingsDatabase::Value;
using Clock = std::chrono::steady_clock;

// Writes closer together than this share a commit; the time a write may wait for its batch.
constexpr auto kGatherTime = std::chrono::milliseconds(10);
// After a failed commit, the writes are retried this much later (or at the next flush).
constexpr auto kRetryTime = std::chrono::seconds(1);

// Reads convert between the stored kinds the way the database's own column accessors would.
// A real out of the integers' range reads as the nearest end of it, NaN as 0.
long long integerOfReal(double real) {
    // 2^63 is exact as a double; LLONG_MAX is not, it rounds up to 2^63, itself out of range.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (std::isnan(real)) return 0;
    if (real >= kTwoTo63) return std::numeric_limits<long long>::max();
    if (real < -kTwoTo63) return std::numeric_limits<long long>::min();
    return static_cast<long long>(real);
}

long long integerOf(const Value& value) {
    if (const auto* integer = std::get_if<long long>(&value)) return *integer;
    if (const auto* real = std::get_if<double>(&value)) return integerOfReal(*real);
    return std::strtoll(std::get<std::string>(value).c_str(), nullptr, 10);
}

double doubleOf(const Value& value) {
    if (const auto* integer = std::get_if<long long>(&value)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return std::strtod(std::get<std::string>(value).c_str(), nullptr);
}

std::string textOf(const Value& value) {
    if (const auto* integer = std::get_if<long long>(&value)) return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.15g", *real);
        std::string shown = text;
        // A whole number still reads as a real one.
        if (std::isfinite(*real) && shown.find_first_of(".e") == std::string::npos) shown += ".0";
        return shown;
    }
    return std::get<std::string>(value);
}

}  // namespace

class Settings::Impl {
public:
    ~Impl() { close(); }

    template <typename T, typename Convert>
    T read(const std::string& key, T fallback, Convert convert) {
        std::lock_guard lock(_mutex);
        ensureOpen();
        const auto found = _values.find(key);
        return found == _values.end() ? fallback : static_cast<T>(convert(found->second));
    }

    bool has(const std::string& key) {
        std::lock_guard lock(_mutex);
        ensureOpen();
        return _values.contains(key);
    }

    void write(const std::string& key, Value value) {
        std::lock_guard lock(_mutex);
        ensureOpen();
        _values.insert_or_assign(key, value);
        queue(key, std::move(value));
    }

    void remove(const std::string& key) {
        std::lock_guard lock(_mutex);
        ensureOpen();
        _values.erase(key);
        queue(key, std::nullopt);
    }

    void flush() {
        std::unique_lock lock(_mutex);
        if (!_writer.joinable()) return;
        const std::uint64_t target = _written, failures = _failures;
        _flushRequested = true;
        _wake.notify_all();
        _settled.wait(lock, [&] { return _committed >= target || _failures != failures; });
    }

    void close() {
        std::unique_lock lock(_mutex);
        if (!_open) return;
        _stopping = true;
        _wake.notify_all();
        lock.unlock();
        if (_writer.joinable()) _writer.join();
        lock.lock();
        // Whatever came in after the writer's last look gets one more try.
        if (!_pending.empty()) commitPending(lock);
        _database.close();
        _pending.clear();
        _values.clear();
        _open = _stopping = false;
    }

private:
    void ensureOpen() {
        if (_open) return;
        const std::string directory = FileUtils::instance().getWritablePath();
        FileUtils::instance().createDirectory(directory);
        _values = _database.open(directory);
        _open = true;
        _written = _committed = _failures = 0;
        _writer = std::thread([this] { writeBatches(); });
    }

    void queue(const std::string& key, std::optional<Value> value) {
        // Only the last write of a key in a batch matters: the batch commits as a whole.
        const bool first = _pending.empty();
        if (first) _firstPending = Clock::now();
        _pending.insert_or_assign(key, std::move(value));
        ++_written;
        // The writer only waits for the first write of a batch; the others join it.
        if (first) _wake.notify_all();
    }

    // The writer thread: the only user of the database while the store is open.
    void writeBatches() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return !_pending.empty() || _stopping; });
            if (_pending.empty()) return;
            // Let a burst of writes gather, unless someone waits.
            _wake.wait_until(lock, _firstPending + kGatherTime, [&] { return _flushRequested || _stopping; });
            if (commitPending(lock) != SettingsDatabase::Outcome::Failed) continue;
            if (_stopping) return;
            _wake.wait_for(lock, kRetryTime, [&] { return _flushRequested || _stopping; });
        }
    }

    // Commits what is pending as one batch, without holding the lock while the disk works.
    SettingsDatabase::Outcome commitPending(std::unique_lock<std::mutex>& lock) {
        SettingsDatabase::Changes batch;
        batch.swap(_pending);
        std::uint64_t upTo = _written;
        _flushRequested = false;
        SettingsDatabase::Outcome outcome = commitUnlocked(batch, lock);
        if (outcome == SettingsDatabase::Outcome::Replaced) {
            // The fresh file gets the whole store as it is now, pending writes included: again
            // the state after some prefix of the writes.
            batch.clear();
            for (const auto& [key, value] : _values) batch.emplace(key, value);
            _pending.clear();
            upTo = _written;
            outcome = commitUnlocked(batch, lock);
        }
        if (outcome == SettingsDatabase::Outcome::Committed) {
            _committed = upTo;
            persistWritableDirectory();
        } else {
            keepForRetry(std::move(batch));
            ++_failures;
            outcome = SettingsDatabase::Outcome::Failed;
        }
        _settled.notify_all();
        return outcome;
    }

    SettingsDatabase::Outcome commitUnlocked(const SettingsDatabase::Changes& batch, std::unique_lock<std::mutex>& lock) {
        lock.unlock();
        const SettingsDatabase::Outcome outcome = _database.commit(batch);
        lock.lock();
        return outcome;
    }

    // A failed batch goes back in front of the writes made since, so that a later commit cannot
    // store the newer writes without the older ones.
    void keepForRetry(SettingsDatabase::Changes batch) {
        for (auto& [key, value] : batch) _pending.try_emplace(key, std::move(value));
        if (!_pending.empty()) _firstPending = Clock::now();
    }

    std::mutex _mutex;
    std::condition_variable _wake;     // the writer: there is work, a flush or a stop
    std::condition_variable _settled;  // flushers: a batch was committed or failed
    SettingsDatabase::Values _values;
    SettingsDatabase::Changes _pending;
    Clock::time_point _firstPending;
    std::uint64_t _written = 0;    // writes so far
    std::uint64_t _committed = 0;  // writes on disk
    std::uint64_t _failures = 0;
    bool _open = false;
    bool _stopping = false;
    bool _flushRequested = false;
    SettingsDatabase _database;
    std::thread _writer;
};

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

Settings::Settings() : _impl(new Impl) {}
Settings::~Settings() { delete _impl; }

int Settings::getIntegerForKey(const std::string& key, int defaultValue) {
    // Kept to the low 32 bits, as the database's int accessor does.
    return _impl->read(key, defaultValue, [](const Value& v) { return static_cast<int>(integerOf(v)); });
}

float Settings::getFloatForKey(const std::string& key, float defaultValue) {
    return _impl->read(key, defaultValue, doubleOf);
}

double Settings::getDoubleForKey(const std::string& key, double defaultValue) {
    return _impl->read(key, defaultValue, doubleOf);
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) {
    return _impl->read(key, defaultValue, [](const Value& v) { return integerOf(v) != 0; });
}

std::string Settings::getStringForKey(const std::string& key, const std::string& defaultValue) {
    return _impl->read(key, defaultValue, textOf);
}

void Settings::setIntegerForKey(const std::string& key, int value) { _impl->write(key, Value(static_cast<long long>(value))); }
void Settings::setFloatForKey(const std::string& key, float value) { _impl->write(key, Value(static_cast<double>(value))); }
void Settings::setDoubleForKey(const std::string& key, double value) { _impl->write(key, Value(value)); }
void Settings::setBoolForKey(const std::string& key, bool value) { _impl->write(key, Value(value ? 1LL : 0LL)); }
void Settings::setStringForKey(const std::string& key, const std::string& value) { _impl->write(key, Value(value)); }

bool Settings::hasKey(const std::string& key) { return _impl->has(key); }

// Deleting a key that is not there succeeds without a log line.
void Settings::deleteValueForKey(const std::string& key) { _impl->remove(key); }

void Settings::flush() { _impl->flush(); }

// Not final: the next read or write opens the database again.
void Settings::close() { _impl->close(); }

}  // namespace engine
