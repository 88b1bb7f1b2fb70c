/*
 * Holds one factory slot for the whole process; CreateAudioBackend calls what is installed there,
 * or makes an SdlMixerAudio when the slot is empty.
 */
#include "Engine/Audio/AudioBackend.h"

#include "Engine/Audio/SdlMixerAudio.h"

namespace
{
AudioBackendFactory& InstalledFactory()
{
    // Never deleted, so the slot outlasts the destruction of other statics at exit.
    static AudioBackendFactory* factory = new AudioBackendFactory();
    return *factory;
}
}

std::unique_ptr<AudioBackend> CreateAudioBackend()
{
    if (InstalledFactory())
        return InstalledFactory()();
    return std::make_unique<SdlMixerAudio>();
}

void SetAudioBackendFactory(AudioBackendFactory factory) { InstalledFactory() = std::move(factory); }
