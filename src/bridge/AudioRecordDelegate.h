#pragma once

// Receives the recorder's sample blocks from AudioHelper, on the main thread; the samples are
// valid only during the call. Unregisters itself from AudioHelper when destroyed.
class AudioRecordDelegate {
public:
    virtual void onRecord(const float* samples, int count) = 0;

protected:
    AudioRecordDelegate() = default;
    AudioRecordDelegate(const AudioRecordDelegate&) = default;
    AudioRecordDelegate& operator=(const AudioRecordDelegate&) = default;
    ~AudioRecordDelegate();
};
