#pragma once
#include <string>

namespace engine {

// The persistent key-value settings store. Reads come from memory; writes change memory at once
// and are committed to disk by one writer thread in batches, about 10 ms after the first write of
// a burst, so a caller never waits for the disk. A batch is one synced transaction: after a crash
// the store holds the writes up to some point, in order, never part of one. Safe to call from any
// thread. Missing keys read as the given default.
class Settings {
public:
    // Opens (on first use) "settings.sqlite" in FileUtils' writable directory.
    static Settings& instance();

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setBoolForKey(const std::string& key, bool value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    // Returns once every write made before the call is on disk (or has failed and been logged).
    // For going to the background and for exit; does nothing when the store was never opened.
    void flush();
    // Flushes, stops the writer and closes the database, so the next call reopens it (tests that
    // switch writable directories or fork).
    void close();

    class Impl;

private:
    Settings();
    ~Settings();
    Impl* _impl;
};

}  // namespace engine
