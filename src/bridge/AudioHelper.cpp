/*
 * Passes microphone blocks from the Java recorder to a single registered delegate; a new
 * registration replaces the former one.
 */
#include "bridge/AudioHelper.h"

#include "bridge/AudioRecordDelegate.h"
#include "bridge/JavaClasses.h"
#include "bridge/JniCall.h"

using javaclass::kAudioHelper;

namespace {
constexpr JavaMethod kStartRecord{kAudioHelper, "startRecord", "()V", "startRecord"};
constexpr JavaMethod kStopRecord{kAudioHelper, "stopRecord", "()V", "stopRecord"};
}  // namespace

AudioHelper* AudioHelper::getInstance() {
    static AudioHelper* instance = new AudioHelper();  // its creation reference is never given up
    return instance;
}

void AudioHelper::startRecord(AudioRecordDelegate* delegate) {
    getInstance()->_delegate = delegate;
    if (!delegate) return;
    JniCall::callStatic(kStartRecord);
}

void AudioHelper::stopRecord() {
    // Cleared before the Java call, so a block still on its way to the main thread is dropped in
    // onRecord.
    getInstance()->_delegate = nullptr;
    JniCall::callStatic(kStopRecord);
}

void AudioHelper::onRecord(const float* samples, int count) {
    if (_delegate) _delegate->onRecord(samples, count);
}

// The comparison keeps a delegate that was already replaced from unregistering its successor.
void AudioHelper::removeDelegate(const AudioRecordDelegate* delegate) {
    if (_delegate == delegate) _delegate = nullptr;
}
