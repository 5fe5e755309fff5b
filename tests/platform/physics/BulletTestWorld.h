#pragma once
// A physics world with its shapes and objects, for the tests of the Bullet layer.
#include "platform/physics/CollisionShapes.h"
#include "platform/physics/PhysicsWorld.h"

#include <memory>
#include <vector>

namespace physics_test {

using namespace platform;

class BulletTestWorld {
public:
    // A shape tagged with a collider id.
    btCollisionShape& Shape(std::unique_ptr<btCollisionShape> shape, int colliderId) {
        TagShape(*shape, colliderId, nullptr);
        shapes_.push_back(std::move(shape));
        return *shapes_.back();
    }
    btCollisionShape& Sphere(btScalar radius, int colliderId) { return Shape(MakeSphereShape(radius), colliderId); }
    btCollisionShape& Box(btVector3 half, int colliderId) { return Shape(MakeBoxShape(half), colliderId); }

    // Mass 0 makes a kinematic body.
    btRigidBody& Body(btCollisionShape& shape, btScalar mass, const btVector3& at, int layer = 0) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        body->setInterpolationWorldTransform(body->getWorldTransform());
        if (mass == 0) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        TagObject(*body, layer, nextBody_++);
        world.AddBody(*body);
        btRigidBody& ref = *body;
        objects_.push_back(std::move(body));
        return ref;
    }

    // A collider object: static without a body, riding `body` otherwise.
    btCollisionObject& Object(btCollisionShape& shape, const btVector3& at, bool trigger, int layer = 0,
                              int body = 0) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        int flags = body == 0 ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o->setCollisionFlags(flags);
        TagObject(*o, layer, body);
        world.AddObject(*o);
        btCollisionObject& ref = *o;
        objects_.push_back(std::move(o));
        return ref;
    }

    static void Place(btCollisionObject& o, const btVector3& at) {
        o.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    }

private:
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    int nextBody_ = 1;

public:
    // Declared last so it goes first: it takes the objects out before they are freed.
    PhysicsWorld world;
};

}  // namespace physics_test
