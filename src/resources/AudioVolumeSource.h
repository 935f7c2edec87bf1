#pragma once

// Where the audio gates read the game's two volumes. AppManager owns them (0..1) and installs
// itself with setAudioVolumeSource when it is made; until a source is installed both volumes read
// as 0, so nothing is started.
class AudioVolumeSource {
public:
    virtual float getValueMusic() const = 0;
    virtual float getValueEff() const = 0;

protected:
    ~AudioVolumeSource() = default;
};

// The source is not owned; pass null before it goes away.
void setAudioVolumeSource(const AudioVolumeSource* source);
const AudioVolumeSource* getAudioVolumeSource();
