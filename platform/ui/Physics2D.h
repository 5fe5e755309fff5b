#pragma once
// The 2D volumes' contact tracking: once a frame it finds the overlapping
// pairs of enabled volumes (at least one with a simulated body, not two of one
// body or object) and sends enter / stay / exit callbacks to both sides.
namespace platform {

class Collider2D;

class Physics2D {
public:
    static void Step();
    // Ends the contacts of a volume that is being disabled, with exit callbacks now.
    static void EndContacts(Collider2D& collider);
};

}  // namespace platform
