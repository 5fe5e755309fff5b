#include "app/SceneContracts.h"

#include "character/ActionIKTrigger.h"
#include "hurdles/Bullet.h"
#include "hurdles/PlayerPowers.h"
#include "hurdles/ShooterControl.h"
#include "metascene/MyIKActionTrigger.h"
#include "combat/FighterControl.h"
#include "combat/FighterWeapon.h"
#include "combat/HealthController.h"
#include "character/Cameralook.h"
#include "character/IkTargetMove.h"
#include "character/PlayerCamera.h"
#include "character/PlayerIKSetup.h"
#include "core/LevelManager.h"
#include "core/RewardBar.h"
#include "meta/BallPhysics.h"
#include "meta/FireParticle.h"
#include "meta/GolfBall.h"
#include "meta/GolfPortalEffect.h"
#include "meta/WaterParticle.h"
#include "economy/FortuneWheel.h"
#include "economy/PlayerSelection.h"
#include "economy/WheelPart.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/Image.h"
#include "world/MetaGamePoint.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace game {
namespace {

using platform::GameObject;
using platform::Transform;

std::vector<bool> PresentViews(const Cameralook::Views& views) {
    std::vector<bool> present;
    for (const auto& view : views) present.push_back(bool(view));
    return present;
}

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t == &ancestor.transform()) return true;
    return false;
}

// The checks of one file: every problem is reported against an object of the tree under `root`.
class FileCheck {
public:
    FileCheck(const std::string& file, const std::optional<CameraRigViews>& rig,
              std::vector<platform::DataError>& problems)
        : file_(file), rig_(rig), problems_(problems) {}

    void Visit(const GameObject& object) {
        for (const PlayerIKSetup* setup : object.GetComponents<PlayerIKSetup>()) CheckLimbTargets(*setup);
        for (const ActionIKTrigger* trigger : object.GetComponents<ActionIKTrigger>()) CheckTrigger(*trigger);
        for (const MyIKActionTrigger* trigger : object.GetComponents<MyIKActionTrigger>())
            if (trigger->animStartIndex != 0) CheckGoals(*trigger);
        for (const LevelManager* level : object.GetComponents<LevelManager>()) CheckStartView(*level);
        for (const FighterControl* fighter : object.GetComponents<FighterControl>()) CheckFighter(*fighter);
        for (const RewardBar* bar : object.GetComponents<RewardBar>()) CheckSegments(*bar);
        for (const PlayerCamera* rig : object.GetComponents<PlayerCamera>()) CheckFollowRig(*rig);
        for (const BallPhysics* ball : object.GetComponents<BallPhysics>()) CheckBall(*ball);
        for (const PlayerSelection* screen : object.GetComponents<PlayerSelection>()) CheckRoster(*screen);
        for (const FortuneWheel* wheel : object.GetComponents<FortuneWheel>()) CheckWheel(*wheel);
        for (const GolfPortalEffect* portals : object.GetComponents<GolfPortalEffect>()) CheckPortals(*portals);
        for (const WaterParticle* water : object.GetComponents<WaterParticle>()) CheckFireCount(*water);
        for (const MetaGamePoint* point : object.GetComponents<MetaGamePoint>()) CheckWorldPrice(*point);
        // The power show turns the camera to its power view.
        if (rig_ && object.GetComponent<PlayerPowers>())
            CheckView(object, nullptr, "PlayerPowers", PlayerPowers::kPowerView, false);
        for (const Transform* child : object.transform().children()) Visit(child->gameObject());
    }

    void SetRoot(const GameObject& root) { root_ = &root; }

private:
    void Report(const GameObject& object, std::string field, std::string message) {
        problems_.emplace_back(file_, PathOf(object), std::move(field), std::move(message));
    }

    // The object path as the loader writes it: names from the file's root, joined by "/".
    std::string PathOf(const GameObject& object) const {
        std::string path = object.name;
        if (&object == root_) return path;
        for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
            path = t->gameObject().name + "/" + path;
            if (&t->gameObject() == root_) break;
        }
        return path;
    }

    // The limb targets are indexed by limb everywhere (handles, markers, toggles, weights).
    void CheckLimbTargets(const PlayerIKSetup& setup) {
        const auto& targets = setup.bonesIks;
        if (targets.size() != size_t(kLimbCount)) {
            Report(setup.gameObject(), "bonesIks",
                   fmt::format("expected {} limb targets (spine, leftHand, rightHand, leftLeg, rightLeg), found {}",
                               kLimbCount, targets.size()));
            return;
        }
        for (int i = 0; i < kLimbCount; ++i) {
            const std::string_view limb = IKTypeName(IKType(i));
            if (!targets[size_t(i)]) {
                Report(setup.gameObject(), "bonesIks", fmt::format("limb target {} ({}) is empty", i, limb));
            } else if (IKType found = targets[size_t(i)]->iKType; found != IKType(i)) {
                Report(setup.gameObject(), "bonesIks",
                       fmt::format("limb target {} should be {} but is {}", i, limb, IKTypeName(found)));
            }
        }
    }

    void CheckTrigger(const ActionIKTrigger& trigger) {
        const LevelManager* level = trigger.GetComponentInParent<LevelManager>();
        if (StartsAction(trigger, level)) CheckGoals(trigger);
        if (!rig_) return;
        CheckView(trigger.gameObject(), level, "cameraPosition", trigger.cameraPosition, false);
        CheckCallbackViews(trigger, level, "UponTaskComplete", trigger.UponTaskComplete);
        CheckCallbackViews(trigger, level, "UponNexTaskStarted", trigger.UponNexTaskStarted);
    }

    // Only a trigger that starts an action hands its limbs and their goals to the character:
    // it has a start role, or the fight code starts it as a task's enter trigger. A goal
    // trigger's own limbs are only taken back.
    static bool StartsAction(const ActionIKTrigger& trigger, const LevelManager* level) {
        if (trigger.animStartIndex != 0) return true;
        if (!level) return false;
        auto enters = [&](const LevelTasks& task) {
            return std::any_of(task.actionEnterTriggers.begin(), task.actionEnterTriggers.end(),
                               [&](const auto& enter) { return enter.get() == &trigger.gameObject(); });
        };
        return enters(level->extraTask) || std::any_of(level->levelTasks.begin(), level->levelTasks.end(), enters);
    }

    // The action hands limb i its goal endTarget[i] (the main scene's triggers and the meta scene's).
    template <class Trigger>
    void CheckGoals(const Trigger& trigger) {
        const size_t limbs = trigger.actionIks.size(), goals = trigger.endTarget.size();
        if (goals != limbs) {
            Report(trigger.gameObject(), "endTarget",
                   fmt::format("expected one goal per entry of actionIks ({}), found {}", limbs, goals));
            return;
        }
        for (size_t i = 0; i < goals; ++i)
            if (!trigger.endTarget[i])
                Report(trigger.gameObject(), "endTarget",
                       fmt::format("goal {} (of {}) is empty", i, IKTypeName(trigger.actionIks[i])));
    }

    // Camera calls bound in a trigger's callback lists with a view number.
    void CheckCallbackViews(const ActionIKTrigger& trigger, const LevelManager* level, const char* field,
                            const platform::CallbackList& list) {
        struct ViewCall {
            const char* method;
            bool startView;
        };
        static constexpr ViewCall kViewCalls[] = {
            {"ResetCamera", false}, {"SetCameraLook", false}, {"SetStartCamera", true}, {"SetCamera", true}};
        for (const auto& entry : list.persistent()) {
            const int* index = std::get_if<int>(&entry.arg);
            if (!index) continue;
            for (const ViewCall& call : kViewCalls)
                if (entry.method == call.method) CheckView(trigger.gameObject(), level, field, *index, call.startView);
        }
    }

    // An opponent arms its weapon (a shooter's may be its projectile), comes back to the camera
    // view it names, and with health has a move (move number, speed and push) for each exchange:
    // each task it ends.
    void CheckFighter(const FighterControl& fighter) {
        const LevelManager* level = fighter.GetComponentInParent<LevelManager>();
        const bool shot = fighter.Weapon && fighter.GetComponent<ShooterControl>() && fighter.Weapon->GetComponent<Bullet>();
        if (!fighter.Weapon || !(shot || fighter.Weapon->GetComponent<FighterWeapon>()) ||
            !fighter.Weapon->GetComponent<platform::Collider>())
            Report(fighter.gameObject(), "Weapon", "expected a weapon object with a collider and a FighterWeapon");
        if (rig_) CheckView(fighter.gameObject(), level, "cameraPosition", fighter.cameraPosition, false);
        const HealthController* health = fighter.GetComponent<HealthController>();
        if (!health || !level) return;
        const auto ends = [&](const LevelTasks& task) {
            return !task.actionEndTriggers.empty() && task.actionEndTriggers.front().get() == &fighter.gameObject();
        };
        const size_t exchanges = size_t(std::count_if(level->levelTasks.begin(), level->levelTasks.end(), ends));
        const struct {
            const char* field;
            size_t size;
        } tables[] = {{"movesIndexes", health->movesIndexes.size()},
                      {"movesSpeeds", health->movesSpeeds.size()},
                      {"forces", health->forces.size()}};
        for (const auto& table : tables)
            if (table.size < exchanges)
                Report(fighter.gameObject(), table.field,
                       fmt::format("{} entries for the {} exchanges of the level's tasks", table.size, exchanges));
    }

    // Each load places the camera on a start view, beginning with view 0.
    void CheckStartView(const LevelManager& level) {
        if (rig_ && !level.showAmbiance) CheckView(level.gameObject(), &level, "newCamera", 0, true);
    }

    // The view must exist in the set-up of the level the object belongs to, or in both
    // set-ups when it belongs to no level.
    void CheckView(const GameObject& object, const LevelManager* level, const char* field, int index,
                   bool startView) {
        const bool useNew[] = {false, true};
        for (bool isNew : useNew) {
            if (level && level->newCamera != isNew) continue;
            const CameraRigViews::SetUp& setUp = isNew ? rig_->newSetUp : rig_->oldSetUp;
            const std::vector<bool>& views = startView ? setUp.startViews : setUp.views;
            if (index >= 0 && size_t(index) < views.size() && views[size_t(index)]) continue;
            Report(object, field,
                   fmt::format("camera view {} does not exist in the camera rig's {}{}, which has {}", index,
                               startView ? "StartTargets" : "targets", isNew ? "New" : "Old", views.size()));
        }
    }

    // The follow rig sits above and behind what it follows; below it, it films the ground.
    void CheckFollowRig(const PlayerCamera& rig) {
        if (rig.height < 0.0f)
            Report(rig.gameObject(), "height", fmt::format("{} is below what the rig follows", rig.height));
    }

    // Each tile shows its portrait, its lock cover and, under its second child, the coin or video lock.
    void CheckRoster(const PlayerSelection& screen) {
        if (screen.characterImages.size() < screen.charactersNew.size())
            Report(screen.gameObject(), "characterImages",
                   fmt::format("{} tile holders for {} characters", screen.characterImages.size(),
                               screen.charactersNew.size()));
        for (size_t i = 0; i < screen.charactersNew.size(); ++i) {
            const platform::Image* tile = screen.charactersNew[i].characterImage.get();
            const std::string field = fmt::format("charactersNew[{}].characterImage", i);
            if (!tile) {
                Report(screen.gameObject(), field, "no tile");
                continue;
            }
            const Transform& t = tile->transform();
            const Transform* locks = t.childCount() > 1 ? t.GetChild(1) : nullptr;
            for (const char* name : {"Character", "Locked"})
                if (!t.Find(name)) Report(tile->gameObject(), field, fmt::format("the tile has no \"{}\"", name));
            for (const char* name : {"Lock", "VideoLock"})
                if (!locks || !locks->Find(name))
                    Report(tile->gameObject(), field, fmt::format("the tile's second child has no \"{}\"", name));
        }
    }

    // The prize is the sector the pointer's trigger enters: one sector per prize, each with its picture.
    void CheckWheel(const FortuneWheel& wheel) {
        if (!wheel.wheelPartsParent) {
            Report(wheel.gameObject(), "wheelPartsParent", "no sectors");
            return;
        }
        const auto parts = wheel.wheelPartsParent->GetComponentsInChildren<WheelPart>(true);
        if (int(parts.size()) != wheel.rewardCount())
            Report(wheel.gameObject(), "prizes", fmt::format("{} prizes for {} sectors", wheel.rewardCount(), parts.size()));
        for (const WheelPart* part : parts) {
            const platform::Collider2D* trigger = part->gameObject().GetComponent<platform::Collider2D>();
            if (!trigger || !trigger->isTrigger) Report(part->gameObject(), "", "the sector has no 2D trigger");
            if (!part->PrizeSprite()) Report(part->gameObject(), "", "the sector's fifth child shows no prize");
        }
    }

    // The needle sets the multiplier from the name of the segment it touches.
    // A ball aims at points the scene must give: a football at the goal and the two misses
    // between its sweep ends, a bowling ball along its sweep, a golf ball at its three shots.
    // Golf's attempt is won at the third portal passed: three "Goal" portals, in flight order.
    void CheckPortals(const GolfPortalEffect& portals) {
        const auto& configs = portals.effectConfigs;
        if (configs.size() != size_t(GolfBall::kPortals))
            Report(portals.gameObject(), "effectConfigs", fmt::format("expected {} portals, found {}", GolfBall::kPortals, configs.size()));
        for (size_t i = 0; i < configs.size(); ++i)
            if (!configs[i].obj || !configs[i].obj->gameObject().CompareTag("Goal"))
                Report(portals.gameObject(), fmt::format("effectConfigs[{}].obj", i), "a portal is a trigger tagged \"Goal\"");
    }

    // The fire brigade is won when `totalCount` fires are out: as many as the level has.
    void CheckFireCount(const WaterParticle& water) {
        const GameObject& level = root_ ? *root_ : water.gameObject();
        const size_t fires = level.GetComponentsInChildren<FireParticle>(true).size();
        if (size_t(std::max(water.totalCount, 0)) != fires)
            Report(water.gameObject(), "totalCount", fmt::format("the level has {} fires, totalCount is {}", fires, water.totalCount));
    }

    void CheckBall(const BallPhysics& ball) {
        using Point = platform::Ref<Transform> BallPhysics::*;
        std::vector<std::pair<const char*, Point>> needed;
        switch (ball.ballType) {
            case BallType::FootBall:
                needed = {{"targetPosition", &BallPhysics::targetPosition}, {"leftTargetPos", &BallPhysics::leftTargetPos},
                          {"rightTargetPos", &BallPhysics::rightTargetPos}, {"leftSide", &BallPhysics::leftSide},
                          {"rightSide", &BallPhysics::rightSide}};
                break;
            case BallType::BowlingBall:
                needed = {{"targetPosition", &BallPhysics::targetPosition}, {"leftSide", &BallPhysics::leftSide},
                          {"rightSide", &BallPhysics::rightSide}};
                break;
            case BallType::GolfBall:
                needed = {{"poorShotPoint", &BallPhysics::poorShotPoint},
                          {"averageShotPoint", &BallPhysics::averageShotPoint},
                          {"goodShotPoint", &BallPhysics::goodShotPoint}};
                break;
            case BallType::BasketBall: break;
        }
        for (const auto& [field, point] : needed)
            if (!(ball.*point)) Report(ball.gameObject(), field, "the ball has no point to aim at here");
    }

    // A world purchase moves ten coins a step: a price is a positive multiple of ten, or -1 (video only).
    void CheckWorldPrice(const MetaGamePoint& point) {
        const int price = point.totalPrice;
        if (price == -1 || (price > 0 && price % MetaGamePoint::kCoinStep == 0)) return;
        Report(point.gameObject(), "totalPrice",
               fmt::format("price {} is neither -1 (video only) nor a positive multiple of {}", price,
                           MetaGamePoint::kCoinStep));
    }

    void CheckSegments(const RewardBar& bar) {
        std::vector<const GameObject*> segments = SegmentsOf(bar.gameObject());
        if (segments.empty()) Report(bar.gameObject(), "", "no multiplier segments (2D colliders) beside the needle");
        for (const GameObject* segment : segments) {
            const std::string& name = segment->name;
            int number = -1;
            auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
            if (error != std::errc() || end != name.data() + name.size() || RewardBar::MultiplierOf(number) == 0)
                Report(*segment, "name", fmt::format("segment name \"{}\" is not a segment number 0 to 4", name));
        }
    }

    // The 2D colliders under the needle's nearest ancestor that has any besides the needle's own.
    std::vector<const GameObject*> SegmentsOf(const GameObject& needle) const {
        for (const Transform* t = needle.transform().parent(); t && IsUnder(t->gameObject(), *root_);
             t = t->parent()) {
            std::vector<const GameObject*> segments;
            for (const platform::Collider2D* c : t->gameObject().GetComponentsInChildren<platform::Collider2D>(true)) {
                const GameObject* segment = &c->gameObject();
                if (!IsUnder(*segment, needle) && std::find(segments.begin(), segments.end(), segment) == segments.end())
                    segments.push_back(segment);
            }
            if (!segments.empty()) return segments;
        }
        return {};
    }

    const std::string& file_;
    const std::optional<CameraRigViews>& rig_;
    std::vector<platform::DataError>& problems_;
    const GameObject* root_ = nullptr;
};

}  // namespace

CameraRigViews CameraRigViews::Of(const Cameralook& rig) {
    return {{PresentViews(rig.StartTargetsOld), PresentViews(rig.targetsOld)},
            {PresentViews(rig.StartTargetsNew), PresentViews(rig.targetsNew)}};
}

std::vector<platform::DataError> SceneContracts::Check(const std::string& file,
                                                       const std::vector<platform::GameObject*>& roots) const {
    std::vector<platform::DataError> problems;
    FileCheck check(file, rig_, problems);
    for (const GameObject* root : roots) {
        if (!root) continue;
        check.SetRoot(*root);
        check.Visit(*root);
    }
    return problems;
}

}  // namespace game
