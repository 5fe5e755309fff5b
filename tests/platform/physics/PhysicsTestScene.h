#pragma once
// A fresh engine with the physics installed, helpers that build bodies,
// colliders and triggers, and a behaviour that writes down every physics
// callback its object hears.
#include "platform/core/Settings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Objects.h"

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

using namespace platform;

// "Ball:TE(Goal) " for a trigger enter on Ball with Goal; CE/CS/CX for collisions.
class ContactLog : public MonoBehaviour {
public:
    static std::string& Text() {
        static std::string text;
        return text;
    }
    std::function<void(ContactLog& self, Collider& other)> onTriggerEnter;  // acts from inside a callback
    std::vector<Collision> collisions;                                      // what collision callbacks were given

    void OnTriggerEnter(Collider& other) override {
        Note("TE", other);
        if (onTriggerEnter) onTriggerEnter(*this, other);
    }
    void OnTriggerStay(Collider& other) override { Note("TS", other); }
    void OnTriggerExit(Collider& other) override { Note("TX", other); }
    void OnCollisionEnter(Collision& c) override { Record("CE", c); }
    void OnCollisionStay(Collision& c) override { Record("CS", c); }
    void OnCollisionExit(Collision& c) override { Record("CX", c); }

private:
    void Note(const char* what, Collider& other) {
        Text() += gameObject().name + ":" + what + "(" + other.gameObject().name + ") ";
    }
    void Record(const char* what, Collision& c) {
        collisions.push_back(c);
        Note(what, *c.collider);
    }
};

class PhysicsScene {
public:
    PhysicsScene() {
        Settings::Reset();
        InstallPhysics(engine);
        ContactLog::Text().clear();
    }

    GameObject* Object(const std::string& name, const Vector3& at, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform().SetPosition(at);
        return go;
    }
    // A static floor whose top is at y = 0.
    GameObject* Ground(int layer = 0) {
        GameObject* go = Object("Ground", Vector3(0, -0.5f, 0));
        go->layer = layer;
        go->AddComponent<BoxCollider>()->SetSize(Vector3(40, 1, 40));
        return go;
    }
    GameObject* Ball(const std::string& name, const Vector3& at, bool kinematic = false, float radius = 0.5f) {
        GameObject* go = Object(name, at);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        go->AddComponent<Rigidbody>()->SetKinematic(kinematic);
        go->AddComponent<ContactLog>();
        return go;
    }
    GameObject* Trigger(const std::string& name, const Vector3& at, const Vector3& size) {
        GameObject* go = Object(name, at);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        go->AddComponent<ContactLog>();
        return go;
    }
    // Frames of one fixed step each.
    void Steps(int n) { engine.RunFrames(n, 0.02f); }
    static std::string TakeLog() {
        std::string log = ContactLog::Text();
        ContactLog::Text().clear();
        return log;
    }

    Engine engine;
};

}  // namespace physics_test
