#pragma once
// The real main scene opened on the open world ("SendMeToWorld" = 1) with a balance the
// test sets, started through the world's "drag anywhere" panel. The character is put
// on a point or off every point directly (the joystick's own tests walk it); a video a
// point asks for is paid as the ad SDK would, through the reward dispatch.
#include "tests/core/LevelPlayFixture.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "services/Data_Corvane.h"
#include "shell/StoreKeys.h"
#include "world/MetaGamePoint.h"

namespace game::test {

class WorldFixture : public LevelPlayFixture {
protected:
    static constexpr platform::Vector3 kOffEveryPoint{0.0f, 0.0f, -14.0f};

    IKControll& EnterWorld(int money) {
        SetStore(keys::Money, money);
        SetStore(keys::SendMeToWorld, 1);
        IKControll& game = LoadMainMenu();
        Frames(2);
        StartWalking();
        return game;
    }
    void StartWalking() {
        Tap(Find("WalkButton"));
        Frames(2);
    }
    static bool InWorld() {
        const IKControll* game = IKControll::instance.get();
        return game && game->levelManager && game->levelManager->isWorldMode;
    }
    static MetaGamePoint& Point(const std::string& name) {
        MetaGamePoint* point = Find(name).GetComponent<MetaGamePoint>();
        EXPECT_NE(point, nullptr) << name;
        return *point;
    }
    static void Put(const platform::Vector3& at) { IKControll::instance->player->transform().SetPosition(at); }
    void StandOn(const std::string& name, float seconds) {
        Put(Point(name).transform().position());
        Run(seconds);
    }
    void StepOff(float seconds) {
        Put(kOffEveryPoint);
        Run(seconds);
    }
    // The ad SDK's reward for the video asked last.
    static void WatchVideo() { Data_Corvane::GiveReward(); }
    static std::string PriceLabel(const std::string& name) {
        const MetaGamePoint& point = Point(name);
        return point.priceText ? point.priceText->text : "";
    }
};

}  // namespace game::test
