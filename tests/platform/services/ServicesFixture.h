#pragma once
// A clean slate for each services test: no settings, an empty run log that keeps
// records, an empty main-thread queue and fresh services. Frame() plays one frame
// the way the engine does: the main-thread queue first, then the services' step.
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Settings.h"
#include "platform/device/DateTime.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override {
        Clean();
        platform::Log::SetCapture(false);
    }

    static void Frame(double dt = 1.0 / 60) {
        platform::MainThread::Drain();
        platform::Services::Update(dt);
    }
    static void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

private:
    static void Clean() {
        using namespace platform;
        Settings::Reset();
        MainThread::Clear();
        Services::Reset();
        DateTime::SetClockOverride(std::nullopt);
        Log::SetCapture(true);
        Log::ClearRecords();
    }
};
