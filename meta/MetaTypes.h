#pragma once
// The small enumerations the ball games share: which meta game is played and which
// kind of ball a ball component plays.
namespace game {

enum class MetaGameType { Football = 0, Golf = 1, Bowling = 2 };

// BasketBall has no behaviour of its own in the ball component.
enum class BallType { FootBall = 0, GolfBall = 1, BasketBall = 2, BowlingBall = 3 };

}  // namespace game
