#pragma once
#include <string>

// The game's audio functions over the engine's audio engines. A volume below 0.05 means that
// channel is off: nothing is started on it. The background track is remembered in currsoundbg so
// that music switched off by its volume starts again when the volume comes back. Volumes are read
// from the installed AudioVolumeSource (AppManager). Main thread only.

// The asset path of the current background track; empty when none.
extern std::string currsoundbg;

// Whether a volume opens its gate (compared in double precision).
bool isVolumeOn(float volume);

// Call after the music volume has been set to v at its source: restarts the remembered track from
// its start when v is on, stops it (still remembered) when off; then sets the engine's music volume.
// Track names of 3 characters or fewer are never restarted or stopped.
void setValueMusic(float v);
void setValueEff(float v);

// Remembers the track; plays it looping from its start when the music volume is on.
void playSoundBg(std::string path);
// Forgets the track and stops the music, releasing its data.
void stopSoundBg();
// Plays once on the music channel when the effect volume is on; the remembered track is unchanged.
void playMusic(std::string path);
// Through the second audio engine: stops all it plays, then plays the path once at volume 1.
void playSoundNew(std::string path);
// The effect handle, or 0 (nothing played) when the effect volume is off.
unsigned playSoundEffect(const std::string& path, bool loop);

void pauseSoundBG();
void resumeSoundBG();
bool isPlayingBG();
void stopSoundEffect();
void stopSoundEffect(unsigned handle);
