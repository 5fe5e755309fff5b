#pragma once
// What a level event may ask of a fighter lying in its trigger volume: one more
// chance to get up. Character control declares it; the fighter (combat) implements
// it by raising its weapon's get-up count. A collider without it is left alone.
namespace game {

class GetUpPointHolder {
public:
    virtual ~GetUpPointHolder() = default;
    virtual void AddGetUpPoint() = 0;
};

}  // namespace game
