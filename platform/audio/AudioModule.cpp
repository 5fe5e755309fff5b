/*
 * Connects the audio classes to the engine: a hook in the input phase steps the audio system, and
 * the registry learns the clip loader and the fields and methods of the components.
 */
#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

void InstallAudio(Engine& engine) {
    // Unscaled time keeps playheads moving at real speed when the game's time scale changes.
    engine.AddPhaseHook(Phase::Input, 100, [] { AudioSystem::Step(Time::unscaledDeltaTime); });
}

void RegisterAudioTypes(TypeRegistry& registry) {
    Assets::RegisterLoader<AudioClip>([](const nlohmann::json&, const std::string& path) {
        // The clip is named after the last path part, so "sounds/coin" gives "coin". Without a
        // slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole path.
        return AudioClip::LoadWav(Assets::FilePath(path, ".wav"), path.substr(path.rfind('/') + 1));
    });
    registry.Type<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("PlayOneShot",
                static_cast<void (AudioSource::*)(std::shared_ptr<AudioClip>)>(&AudioSource::PlayOneShot));
    registry.Type<AudioListener>("AudioListener");
}

}  // namespace platform
