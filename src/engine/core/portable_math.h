#pragma once

// The C library's float tan, asin, acos, atan, atan2 and expm1 round differently in the last bit on amd64 and on
// 64-bit ARM, and a flight that differs by one bit ends elsewhere. The game calls these instead. They use only
// operations that IEEE 754 defines exactly (+ - * /, square root, conversions), evaluate in double and round once
// to float, so every architecture gives the same bits, as long as no multiply and add are fused into one (the build
// turns that off). They stay within about half a unit in the last place of the true result.
// The other functions of <cmath> that the game uses already agree between the two.
namespace engine {

float Tan(float x);
float Asin(float x);
float Acos(float x);
float Atan(float x);
float Atan2(float y, float x);
float Expm1(float x);

}  // namespace engine
