#pragma once
// The start-up of the event-analytics service: the dependency check on creation,
// then collection, the sign-up property, the level-start event, the connectivity
// event two seconds later and the remote-configuration fetch. Events sent before the
// service is ready are dropped.
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"

#include <string>

namespace game {

class FirebaseRemoteConfiguration;

class firebasecall : public platform::MonoBehaviour {
public:
    static constexpr float kConnectionEventDelay = 2.0f;

    static inline platform::RunLocal<platform::Ref<firebasecall>> Instance;
    static inline platform::RunLocal<platform::Ref<FirebaseRemoteConfiguration>> remoteConfiguration;

    // Result of the dependency check: 0 available, 1..7 the reasons it is not (7 until it answers).
    int dependencyStatus = 7;
    bool firebaseInitialized = false;

    void Awake() override;

    // A named event without parameters; dropped until the service is ready.
    void Event(const std::string& name);
    // "internetConnection" + 1 when the internet is reachable, else + 0.
    void SendInternetConnectionEvent();

private:
    void DependencyCheckDone(int status);
    void InitializeFirebase();
};

}  // namespace game
