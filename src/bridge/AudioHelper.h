#pragma once
#include "engine/base/Ref.h"

class AudioRecordDelegate;

// The microphone recorder of the Java side (javaclass::kAudioHelper). One instance,
// made on first use and never released. Main thread only.
class AudioHelper : public engine::Ref {
public:
    static AudioHelper* getInstance();

    // Registers the delegate (a null one too) and starts recording unless it is null.
    static void startRecord(AudioRecordDelegate* delegate);
    static void stopRecord();

    // A block of samples (main thread): reaches the delegate, if one is registered.
    void onRecord(const float* samples, int count);
    void removeDelegate(const AudioRecordDelegate* delegate);

private:
    AudioHelper() = default;
    AudioRecordDelegate* _delegate = nullptr;
};
