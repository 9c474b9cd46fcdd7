#pragma once

#include "platform/Platform.h"

// Sound playing through Qt Multimedia, in the "sound" module (see LoadableModule).
class SoundOutput
{
public:
    virtual bool play(const Platform::Sound &sound, bool wait) = 0;
    virtual bool isPlaying(const Platform::Sound &sound) = 0;
    virtual void stop(const Platform::Sound &sound) = 0;

protected:
    ~SoundOutput() = default;
};

// The module's entry point: extern "C" SoundOutput *vambrolith_sound_output();
inline constexpr const char *SoundOutputEntry = "vambrolith_sound_output";
