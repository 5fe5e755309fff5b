#pragma once
// An engine with the audio module installed and a fresh null backend, for audio tests.
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/TypeRegistry.h"

#include <gtest/gtest.h>

class AudioTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    static void SetUpTestSuite() {
        static bool registered = false;
        if (!registered) platform::RegisterAudioTypes(platform::Registry());
        registered = true;
    }
    AudioTest() {
        platform::AudioSystem::SetBackend(nullptr);
        platform::AudioListener::volume = 1.0f;
        platform::InstallAudio(engine);
    }
    ~AudioTest() override { platform::Time::timeScale = 1.0f; }

    platform::NullAudioBackend& heard() const {
        return dynamic_cast<platform::NullAudioBackend&>(platform::AudioSystem::Backend());
    }
    platform::AudioSource& NewSource(std::string name = "Speaker") {
        return *platform::GameObject::Create(std::move(name))->AddComponent<platform::AudioSource>();
    }
    // A silent clip of the given length at 1000 Hz (so lengths are exact in frames).
    static std::shared_ptr<platform::AudioClip> Clip(std::string name, float seconds) {
        return platform::AudioClip::Create(std::move(name), int(seconds * 1000.0f), 1, 1000);
    }
    // Runs whole frames for the given time.
    void Run(float seconds) { engine.RunFrames(int(seconds / kFrame + 0.5f), kFrame); }

    platform::Engine engine;
};
