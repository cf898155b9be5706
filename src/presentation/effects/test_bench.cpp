/*
 * Moves the bench's values along smooth noise, reading each at its own place from one random seed
 * so that they do not move in step.
 */
#include "presentation/effects/test_bench.h"

#include "engine/core/noise.h"

void TestBench::Describe(engine::TypeBuilder<TestBench>& type) {
    type.Field("velocity", &TestBench::velocity)
        .Field("throttle", &TestBench::throttle)
        .Field("pitch", &TestBench::pitch)
        .Field("yaw", &TestBench::yaw)
        .Field("roll", &TestBench::roll)
        .Field("noiseSpeed", &TestBench::noiseSpeed)
        .Method("Destruction", &TestBench::Destruction)
        .Method("Destroy", &TestBench::Destroy);
}

void TestBench::OnFrame() {
    using engine::PerlinNoise;
    const float time = engine::Clock::Now() * noiseSpeed;
    // Noise of 0.5 in both gives 50 upwards and 200 forwards.
    velocity = {0, PerlinNoise(m_seed, time) * 100, PerlinNoise(time, m_seed) * 400};
    throttle = PerlinNoise(m_seed + 100, time) * 1.5F;
    // Stretches noise from 0..1 to -1..1, so 0.75 becomes 0.5.
    pitch = 2 * PerlinNoise(m_seed + 200, time) - 1;
    yaw = 2 * PerlinNoise(m_seed + 300, time) - 1;
    roll = 2 * PerlinNoise(m_seed + 400, time) - 1;
}
