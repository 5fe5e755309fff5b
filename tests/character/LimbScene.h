#pragma once
// The gameplay set-up a limb hand-over needs, built in code around the game's own
// templates: the hero at the origin facing +Z, the limb HUD on a canvas, a side
// camera looking at the hero from its right (screen right = the hero's forward), the
// level controller wired to both as a character load wires it, and a level whose
// current task has one goal trigger in front of the hero.
#include "CharacterTestScene.h"

#include "character/ActionIKTrigger.h"
#include "character/CameraAndHitPointOffSet.h"
#include "character/Cameralook.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/Drager.h"
#include "character/IkTargetMove.h"
#include "character/PlayerIKSetup.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"

namespace game::test {

class LimbSceneTest : public CharacterTest {
protected:
    static constexpr float kCameraX = 3.5f;

    LimbSceneTest() {
        platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
        BuildHud();
        BuildCamera();
        BuildLevel();
        BuildController();
        LoadHero();
    }

    Drager& Handle(IKType limb) const { return *control->targetsStart[size_t(limb)]->GetComponent<Drager>(); }
    IkTargetMove& Target(IKType limb) const { return *control->bonesIks[size_t(limb)]; }
    platform::Vector3 TargetAt(IKType limb) const { return Target(limb).transform().position(); }
    platform::Vector2 HandleLocal(IKType limb) const {
        const platform::Vector3 p = Handle(limb).transform().localPosition();
        return {p.x, p.y};
    }
    platform::Vector2 ScreenOf(const platform::Vector3& world) const {
        const platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The goal's action: what the task's first end trigger asks of the player.
    ActionIKTrigger& Action() const { return *goal->GetComponent<ActionIKTrigger>(); }
    // Hands the limbs to the player as the action clip's hand-over does.
    void HandOver(std::vector<IKType> limbs, bool moveX, platform::Transform* endTarget = nullptr) {
        Action().actionIks = limbs;
        Action().moveX = moveX;
        for (IKType limb : limbs) control->DoAction(limb, true, endTarget ? endTarget : &goal->transform(), 1.0f, false);
        Frame();
    }

    IKControll* control = nullptr;
    LevelManager* level = nullptr;
    Cameralook* look = nullptr;
    CameraAndHitPointOffSet* view = nullptr;
    platform::GameObject* hud = nullptr;
    platform::RectTransform* panel = nullptr;
    platform::GameObject* hero = nullptr;
    platform::GameObject* goal = nullptr;

private:
    void BuildHud() {
        platform::GameObject* canvas = platform::GameObject::Create("Canvas");
        platform::RectTransform::Require(*canvas);
        canvas->AddComponent<platform::CanvasScaler>();
        canvas->AddComponent<platform::Canvas>();
        hud = Spawn("hud/limbs", &canvas->transform());
        platform::GameObject* area = platform::GameObject::Create("DragPanel", &hud->transform());
        panel = &platform::RectTransform::Require(*area);
        panel->SetSizeDelta({900, 1400});
        panel->SetAnchoredPosition({0, -100});
    }

    void BuildCamera() {
        platform::GameObject* camera = platform::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().SetPosition({kCameraX, 1.3f, 0.3f});
        camera->transform().SetEulerAngles({0, -90, 0});
        camera->AddComponent<platform::Camera>();
        look = camera->AddComponent<Cameralook>();
        platform::GameObject* v = platform::GameObject::Create("View0");
        v->transform().SetPosition(camera->transform().position());
        v->transform().SetRotation(camera->transform().rotation());
        view = v->AddComponent<CameraAndHitPointOffSet>();
        view->DragArea = panel;
        look->targets = {&v->transform()};
    }

    void BuildLevel() {
        platform::GameObject* start = platform::GameObject::Create("StartPoint");
        goal = platform::GameObject::Create("Goal");
        goal->transform().SetPosition({0.0f, 1.3f, 0.9f});
        auto* volume = goal->AddComponent<platform::BoxCollider>();
        volume->SetTrigger(true);
        volume->SetEnabled(false);  // armed by the tests that reach it
        goal->AddComponent<ActionIKTrigger>()->animEndIndex = 1;
        platform::GameObject* levelObject = platform::GameObject::Create("Level");
        level = levelObject->AddComponent<LevelManager>();
        level->playerPosition = &start->transform();
        level->actionEndTriggers = {goal};
    }

    void BuildController() {
        platform::GameObject* holder = platform::GameObject::Create("Controller");
        holder->SetActive(false);  // its level loading stays out of these tests
        control = holder->AddComponent<IKControll>();
        IKControll::instance = control;
        LimbControl::inPlay = control;
        const char* limbs[] = {"Spine", "LeftHand", "RightHand", "LeftLeg", "RightLeg"};
        for (const char* limb : limbs) {
            control->targetsStart.push_back(platform::RectTransform::Find(
                hud->transform().Find(std::string("Handle") + limb)->gameObject()));
            control->targetsEnd.push_back(
                platform::RectTransform::Find(hud->transform().Find(std::string("Goal") + limb)->gameObject()));
        }
        for (int i = 0; i < 6; ++i)
            control->toggles.push_back(
                hud->transform().Find("LimbToggles/Toggle" + std::to_string(i))->GetComponent<platform::Toggle>());
        control->Dummy = platform::RectTransform::Find(hud->transform().Find("PointerProxy")->gameObject());
        control->levelManager = level;
        control->cameraLook = look;
    }

    // What loading the character does: wire it to the HUD and take every limb back.
    void LoadHero() {
        hero = Spawn("characters/hero");
        // As during an action with limbs: the character does not fall while the player drags.
        hero->GetComponent<platform::Rigidbody>()->SetUseGravity(false);
        auto* rig = hero->GetComponent<PlayerIKSetup>();
        control->player = hero;
        control->playerTransform = &hero->transform();
        control->playerIKSetup = rig;
        control->playerIK = rig->playerIK;
        control->playerAnimator = rig->playerAnimator;
        control->playerAnimController = rig->playerAnimController;
        control->rootbonepos = rig->rootbonepos;
        control->bonesIks = rig->bonesIks;
        for (size_t i = 0; i < 5; ++i) {
            rig->bonesIks[i]->uiTarget = control->targetsStart[i];
            rig->bonesIks[i]->uiEndTarget = control->targetsEnd[i];
            rig->bonesIks[i]->dummy = control->Dummy;
            control->targetsStart[i]->GetComponent<Drager>()->ObjectToDrag = &rig->bonesIks[i]->gameObject();
        }
        rig->playerAnimController->ResetAction();
        Frame();
        // Projection depths that put each limb's drag plane through the posed limb itself.
        view->OffSets.clear();
        for (size_t i = 0; i < 5; ++i) view->OffSets.push_back(kCameraX - rig->bonesIks[i]->ikTarget->position().x);
        look->SetCameraLook(0);
    }
};

}  // namespace game::test
