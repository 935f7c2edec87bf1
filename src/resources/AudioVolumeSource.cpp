/*
 * Holds one unowned pointer, null at start, which the latest set call replaces.
 */
#include "resources/AudioVolumeSource.h"

namespace {

const AudioVolumeSource* installedSource = nullptr;

}  // namespace

void setAudioVolumeSource(const AudioVolumeSource* source) { installedSource = source; }

const AudioVolumeSource* getAudioVolumeSource() { return installedSource; }
