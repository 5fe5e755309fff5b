#pragma once
// A small world for the ball games' tests: an engine with every module, the game's types,
// and helpers that build a ball on its sweep with goal and miss aims, and a goal volume.
#include "meta/BallPhysics.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Objects.h"
#include "tests/support/GameWorldFixture.h"

#include <string>

namespace game::test {

class MetaTestWorld : public GameWorldFixture {
protected:
    MetaTestWorld() {
        NewWorld();
        static const bool registered = [] {
            RegisterAllTypes();
            return true;
        }();
        (void)registered;
        NewEngine();
    }

    static platform::Transform& Point(const std::string& name, platform::Vector3 at) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->transform().SetPosition(at);
        return go->transform();
    }

    // A football on the ground at the origin, sweeping between x = -5 and x = +5, aiming
    // at a goal 12 units ahead or at the misses beside it.
    BallPhysics& Football() {
        platform::GameObject* go = platform::GameObject::Create("FootBall");
        go->transform().SetPosition(platform::Vector3(-5.0f, 0.2f, 0.0f));
        go->AddComponent<platform::Rigidbody>();
        auto* collider = go->AddComponent<platform::SphereCollider>();
        collider->SetRadius(0.2f);
        BallPhysics* ball = go->AddComponent<BallPhysics>();
        ball->footBallCollider = collider;
        ball->footBallColliderRadius = 0.2f;
        ball->targetPosition = &Point("GoalAim", platform::Vector3(0.0f, 1.0f, 12.0f));
        ball->leftTargetPos = &Point("LeftMiss", platform::Vector3(-6.0f, 1.0f, 12.0f));
        ball->rightTargetPos = &Point("RightMiss", platform::Vector3(6.0f, 1.0f, 12.0f));
        ball->leftSide = &Point("SweepLeft", platform::Vector3(-5.0f, 0.2f, 0.0f));
        ball->rightSide = &Point("SweepRight", platform::Vector3(5.0f, 0.2f, 0.0f));
        ball->animEndIndex = 1;
        return *ball;
    }

    // A trigger tagged "Goal" around a point.
    static platform::GameObject& GoalVolume(platform::Vector3 at, platform::Vector3 size) {
        platform::GameObject* go = platform::GameObject::Create("GoalMouth");
        go->tag = "Goal";
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        return *go;
    }

    // A "Player"-tagged trigger (the kicking foot) put onto the ball.
    static platform::GameObject& FootOn(const BallPhysics& ball) {
        platform::GameObject* go = platform::GameObject::Create("Foot");
        go->tag = "Player";
        go->transform().SetPosition(ball.transform().position());
        auto* body = go->AddComponent<platform::Rigidbody>();
        body->SetKinematic(true);
        auto* sphere = go->AddComponent<platform::SphereCollider>();
        sphere->SetRadius(0.3f);
        sphere->SetTrigger(true);
        return *go;
    }
};

}  // namespace game::test
