#pragma once

// The C library's float tan, asin, acos, atan, atan2 and expm1 round differently in the last bit on amd64 and on
// 64-bit ARM, and a flight that differs by one bit ends elsewhere. The game calls these instead: they follow the
// amd64 library's algorithms step by step, in plain float and double arithmetic, so they give its results bit for
// bit on every architecture, as long as no multiply and add are fused into one (the build turns that off).
// The other functions of <cmath> that the game uses already agree between the two.
namespace engine {

float Tan(float x);
float Asin(float x);
float Acos(float x);
float Atan(float x);
float Atan2(float y, float x);
float Expm1(float x);

}  // namespace engine
