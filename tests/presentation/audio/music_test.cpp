/*
 * Plays music through static calls that fade between two sources, and checks clip, volume and
 * output at set moments of the fade, which takes 1 second. A new Play goes to the other source,
 * and the sources live outside the scene.
 */
#include "presentation/audio/audio_mixing_agent.h"
#include "presentation/audio/audio_mixing_manager.h"
#include "support/sound_test.h"

namespace VorunGames::Audio {
namespace {

using engine::AudioClip;
using engine::AudioSource;

class MusicTest : public SoundTest {
protected:
    MusicTest() { AudioMixingManager::Initialize(); }

    static AudioSource& Source(std::size_t index) {
        return *NodeNamed("Audio Mixing").FindAll<AudioSource>().at(index);
    }

    const engine::Ref<AudioClip> menu = Load<AudioClip>("music-menu");
    const engine::Ref<AudioClip> flight = Load<AudioClip>("music-flight");
};

TEST_F(MusicTest, ANewClipCrossFadesFromWhereTheLastFadeWas) {
    AudioMixingManager::Play(menu, 1);
    RunSeconds(0.4);
    AudioMixingManager::Play(flight, 0.5F);
    RunSeconds(0.5);
    EXPECT_EQ(Source(0).clip, menu);
    // The menu had reached 0.4 when the second Play came, so halfway down it is at 0.2, while the
    // flight is halfway to 0.5. A fade from full volume would give 0.5 here.
    EXPECT_NEAR(Source(0).volume, 0.2, 0.01);
    EXPECT_NEAR(Source(1).volume, 0.25, 0.01);
    RunSeconds(0.55);
    EXPECT_FALSE(Source(0).isPlaying());
    EXPECT_EQ(Source(1).clip, flight);
    EXPECT_EQ(Source(1).volume, 0.5F);
    EXPECT_GT(Listen(0.5).Level(), 0.02);
}

TEST_F(MusicTest, StoppingInTheMiddleOfAFadeBringsNeitherClipBack) {
    AudioMixingManager::Play(menu, 1);
    RunSeconds(1.1);
    AudioMixingManager::Play(flight, 1);
    RunSeconds(0.5);
    AudioMixingManager::Stop(nullptr);
    RunSeconds(1.3);
    EXPECT_FALSE(Source(0).isPlaying() || Source(1).isPlaying());
    EXPECT_LT(Listen(0.2).Peak(), 0.001);
}

TEST_F(MusicTest, AnAgentPlaysWhenEnabledAndAsAStepAndItsMusicOutlastsTheScene) {
    Place("[{name: Music, components: [AudioMixingAgent: {clip: music-menu, volume: 0.7}]}]");
    EXPECT_TRUE(Source(0).isPlaying());
    auto& agent = Get<AudioMixingAgent>("Music");
    engine::Wait wait;
    EXPECT_TRUE(agent.Advance(wait));
    // The step is done on its second call. Having played again, it has moved the music to the
    // second source.
    EXPECT_FALSE(agent.Advance(wait));
    game().world().ClearScene();
    RunSeconds(1.1);
    EXPECT_TRUE(Source(1).isPlaying());
    EXPECT_EQ(Source(1).volume, 0.7F);
}

}  // namespace
}  // namespace VorunGames::Audio
