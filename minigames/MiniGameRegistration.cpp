/*
 * Publishes the mini-game components to the type registry under string names, so that data can
 * fill their fields and call their methods. RegisterMiniGames is the entry point: it adds the
 * mini-game level kind, then runs the helpers one by one. The helpers are local to this file, so a
 * new one takes effect only once it is called there. The strings repeat the members' own spelling,
 * and the compiler does not check that the two agree.
 */
#include "minigames/MiniGameRegistration.h"

#include "core/PlayModes.h"
#include "minigames/ArrowShooting.h"
#include "minigames/BallContact.h"
#include "minigames/BallonFillingLevel.h"
#include "minigames/CricketWorld.h"
#include "minigames/DragObject.h"
#include "minigames/MiniGameKind.h"
#include "minigames/PlayerFinder.h"
#include "minigames/SecurityChecking.h"
#include "minigames/ThrowingPeople.h"
#include "minigames/WeddingHandling.h"
#include "minigames/WitchIt.h"
#include "platform/scene/TypeRegistry.h"

namespace game {
namespace {

void RegisterWitch(platform::TypeRegistry& r) {
    using T = WitchIt;
    // Method<int> names the type of the one argument that ResetCamera takes. Changing a string,
    // even an odd one such as brrom, would cut it off from data that uses the present name.
    r.Type<T>("WitchIt")
        .Field("broomPoint", &T::broomPoint)
        .Field("brrom", &T::brrom)
        .Field("daigPoint", &T::daigPoint)
        .Field("totalRotationAmount", &T::totalRotationAmount)
        .Field("clockwiseThreshold", &T::clockwiseThreshold)
        .Field("counterClockwiseThreshold", &T::counterClockwiseThreshold)
        .Field("rotationSpeed", &T::rotationSpeed)
        .Method("SetPlayerPostion", &T::SetPlayerPostion)
        .Method("dfasfas", &T::dfasfas)
        .Method<int>("ResetCamera", &T::ResetCamera);
}

void RegisterSecurity(platform::TypeRegistry& r) {
    using T = SecurityChecking;
    // As with the balloon and wedding types, characterAnimations is registered, so data can give
    // this game its own animation controller.
    r.Type<T>("SecurityChecking")
        .Field("cameraPoint", &T::cameraPoint)
        .Field("magnifyingGlass", &T::magnifyingGlass)
        .Field("rig", &T::rig)
        .Field("magnifyingPoint", &T::magnifyingPoint)
        .Field("handTarget", &T::handTarget)
        .Field("moveSpeed", &T::moveSpeed)
        .Field("minXPosition", &T::minXPosition)
        .Field("maxXPosition", &T::maxXPosition)
        .Field("minZPosition", &T::minZPosition)
        .Field("maxZPosition", &T::maxZPosition)
        .Field("totalScanningValue", &T::totalScanningValue)
        .Field("characterAnimations", &T::characterAnimations)
        .Method("ScanthePlayer", &T::ScanthePlayer)
        .Method("SetCameraMechanism", &T::SetCameraMechanism)
        .Method("LetHimGo", &T::LetHimGo)
        .Method("winit", &T::winit);
}

void RegisterDragAndThrow(platform::TypeRegistry& r) {
    // Only settings are registered; offset, dragPlane, isDragging and once are run-time state. The
    // bounds are pairs of lowest and highest value, so the y of zBounds is the upper limit in z.
    // Calling showRing by name also clears once, which makes the body draggable and deliverable
    // again.
    r.Type<DragObject>("DragObject")
        .Field("RingNumber", &DragObject::RingNumber)
        .Field("xBounds", &DragObject::xBounds)
        .Field("zBounds", &DragObject::zBounds)
        .Method("showRing", &DragObject::showRing);
    // DragObject finds this component through minigame::OnLevel and calls SendMeToEndingPoint
    // directly, so that method needs no name here. The component has to sit on the same object as
    // the LevelManager to be found.
    r.Type<ThrowingPeople>("ThrowingPeople")
        .Field("deadBodies", &ThrowingPeople::deadBodies)
        .Field("Particles", &ThrowingPeople::Particles)
        .Field("endingPoint", &ThrowingPeople::endingPoint)
        .Method("StartLevel", &ThrowingPeople::StartLevel)
        .Method("CheckIfLevelWin", &ThrowingPeople::CheckIfLevelWin);
}

void RegisterBalloon(platform::TypeRegistry& r) {
    using T = BallonFillingLevel;
    // SentItToFinalDestnation can be reached by this name and also through OnFinishLine in code.
    // Flags such as balloonReady and startBallonHandling are left out, so they start from their
    // in-class defaults. The Y limits with and without the Balloon suffix are two separate ranges.
    r.Type<T>("BallonFillingLevel")
        .Field("handlePoints", &T::handlePoints)
        .Field("handle", &T::handle)
        .Field("balloonPoint", &T::balloonPoint)
        .Field("balloon", &T::balloon)
        .Field("moveSpeed", &T::moveSpeed)
        .Field("minYPosition", &T::minYPosition)
        .Field("maxYPosition", &T::maxYPosition)
        .Field("scaleMultiplier", &T::scaleMultiplier)
        .Field("maxBalloonSize", &T::maxBalloonSize)
        .Field("minYPositionBalloon", &T::minYPositionBalloon)
        .Field("maxYPositionBalloon", &T::maxYPositionBalloon)
        .Field("minXPosition", &T::minXPosition)
        .Field("maxXPosition", &T::maxXPosition)
        .Field("moveSpeedBallon", &T::moveSpeedBallon)
        .Field("ballonDestination", &T::ballonDestination)
        .Field("lineRenderer", &T::lineRenderer)
        .Field("characterAnimations", &T::characterAnimations)
        .Method("BalloonIsReady", &T::BalloonIsReady)
        .Method("SentItToFinalDestnation", &T::SentItToFinalDestnation)
        .Method<int>("ResetCamera", &T::ResetCamera);
}

void RegisterWedding(platform::TypeRegistry& r) {
    using T = WeddingHandling;
    // ShowEmotions takes an int, hence Method<int>. Note that stopWalking starts in lower case and
    // StartWalking does not; the strings keep that difference.
    r.Type<T>("WeddingHandling")
        .Field("spouse", &T::spouse)
        .Field("CommonPoint", &T::CommonPoint)
        .Field("sposeRig", &T::sposeRig)
        .Field("spouseHand", &T::spouseHand)
        .Field("MaleCharcter", &T::MaleCharcter)
        .Field("FemaleCharacter", &T::FemaleCharacter)
        .Field("particlesOfEmotion", &T::particlesOfEmotion)
        .Field("newPos", &T::newPos)
        .Field("moveSpeed", &T::moveSpeed)
        .Field("minXPosition", &T::minXPosition)
        .Field("maxXPosition", &T::maxXPosition)
        .Field("rotationSpeed", &T::rotationSpeed)
        .Field("characterAnimations", &T::characterAnimations)
        .Method("StopAndCelebrate", &T::StopAndCelebrate)
        .Method("LevelWin", &T::LevelWin)
        .Method("StartWalking", &T::StartWalking)
        .Method("stopWalking", &T::stopWalking)
        .Method<int>("ShowEmotions", &T::ShowEmotions);
    // A component type of its own, so its two fields are set apart from those of WeddingHandling.
    r.Type<PlayerFinder>("PlayerFinder")
        .Field("emotionNumber", &PlayerFinder::emotionNumber)
        .Field("imMoney", &PlayerFinder::imMoney);
}

void RegisterArchery(platform::TypeRegistry& r) {
    using T = ArrowShooting;
    // The rotation limits form two min and max pairs, y listed before x. Registration does not tie
    // a pair together, so whoever sets them has to keep min at or below max.
    r.Type<T>("ArrowShooting")
        .Field("bow", &T::bow)
        .Field("quiver", &T::quiver)
        .Field("arrow", &T::arrow)
        .Field("moveSpeed", &T::moveSpeed)
        .Field("minYRotation", &T::minYRotation)
        .Field("maxYRotation", &T::maxYRotation)
        .Field("rotationSpeed", &T::rotationSpeed)
        .Field("minXRotation", &T::minXRotation)
        .Field("maxXRotation", &T::maxXRotation)
        .Method("OnPickingAroow", &T::OnPickingAroow)
        .Method("ShowCrosshair", &T::ShowCrosshair);
}

void RegisterCricket(platform::TypeRegistry& r) {
    using T = CricketWorld;
    // cameraPositions is read by index: entries 0 to 3 are the camera stops in order. The fields
    // camera, look and ballPoint are left out because CricketWorld looks them up at run time.
    // StartLevel has no name here since it is subscribed to IKControll::OnGameStart.
    r.Type<T>("CricketWorld")
        .Field("ball", &T::ball)
        .Field("batHittingPoint", &T::batHittingPoint)
        .Field("ballEndPoint", &T::ballEndPoint)
        .Field("batsMan", &T::batsMan)
        .Field("trail", &T::trail)
        .Field("cameraPositions", &T::cameraPositions)
        .Field("rightTarget", &T::rightTarget)
        .Field("leftTraget", &T::leftTraget)
        .Field("batterRig", &T::batterRig)
        .Field("moveSpeed", &T::moveSpeed)
        .Field("minXPosition", &T::minXPosition)
        .Field("maxXPosition", &T::maxXPosition)
        .Field("minZPosition", &T::minZPosition)
        .Field("maxZPosition", &T::maxZPosition)
        .Field("player", &T::player)
        .Field("timeElapsed", &T::timeElapsed)
        .Field("flightDuration", &T::flightDuration)
        .Field("offset", &T::offset)
        .Field("arcHeight", &T::arcHeight)
        .Method("SetHandsOfBall", &T::SetHandsOfBall)
        .Method("SetCameraMechanism", &T::SetCameraMechanism)
        .Method("GoFinishLevel", &T::GoFinishLevel)
        .Method<int>("ResetCamera", &T::ResetCamera);
    // UponTouch is registered as a field, not a method: data supplies it rather than calling it.
    r.Type<BallContact>("BallContact")
        .Field("toucher", &BallContact::toucher)
        .Field("UponTouch", &BallContact::UponTouch);
}

}  // namespace

void RegisterMiniGames(platform::TypeRegistry& registry) {
    // Ownership passes to PlayModes. Each run of this function hands over another MiniGameKind, so
    // call it once.
    PlayModes::AddKind(std::make_unique<MiniGameKind>());
    RegisterWitch(registry);
    RegisterSecurity(registry);
    RegisterDragAndThrow(registry);
    RegisterBalloon(registry);
    RegisterWedding(registry);
    RegisterArchery(registry);
    RegisterCricket(registry);
}

}  // namespace game
