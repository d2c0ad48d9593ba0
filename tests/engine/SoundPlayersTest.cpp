/*
 * Checks effects, music and looping ambience against a headless audio device. Time passes only
 * when a test calls audio.update, followed by control or step on the player, so fades can be
 * counted in ticks. The fixture owns the device and two sounds of set length, and the device's
 * list of started sounds shows whether a piece was begun again.
 */
#include "engine/SoundPlayers.h"

#include <gtest/gtest.h>

#include "platform/headless/Headless.h"
#include "support/Folders.h"

namespace gh {
namespace {

Sound soundOf(const char* name, double length) {
    Sound sound(testing::dataFolder() / "assets_gh1" / "sounds" / name);
    sound.length = length;
    return sound;
}

class Players : public ::testing::Test {
protected:
    // Returns the steps taken until done holds, or 1000 if it never does. The condition is tested
    // before each step, so one that already holds gives 0.
    int stepsUntil(FadingPlayer& player, const std::function<bool()>& done) {
        int steps = 0;
        for (; !done() && steps < 1000; ++steps) {
            audio.update();
            player.control();
        }
        return steps;
    }

    void step(LoopedSound& loop, int ticks) {
        for (; ticks > 0; --ticks) {
            audio.update();
            loop.step();
        }
    }

    HeadlessAudio audio;
    // A length of 1000 lasts 30 updates, so this sound runs for 300 ticks and the other for 30.
    const Sound fire = soundOf("soundFire.ogg", 10000);
    const Sound pot = soundOf("soundBoiling.ogg", 1000);
};

TEST_F(Players, AnEffectFadesOutInFifthsWithOrWithoutADevice) {
    // Each step takes 0.2 off: 0.75 falls through 0.55, 0.35 and 0.15 and is over on the fourth.
    // Stopping at once still takes one step to show.
    const std::vector<std::tuple<double, bool, int>> cases{
        {1, false, 6}, {0.75, false, 4}, {0.5, false, 3}, {0.25, false, 2}, {1, true, 1}};
    for (const bool hasDevice : {true, false}) {
        audio.hasDevice = hasDevice;
        for (const auto& [volume, now, steps] : cases) {
            GameSound sound(audio, fire, true);
            sound.play(true, volume);
            sound.stop(now);
            EXPECT_EQ(stepsUntil(sound, [&] { return !sound.playing(); }), steps) << volume;
        }
    }
}

TEST_F(Players, AnEffectFadesInInFifths) {
    GameSound sound(audio, fire, true);
    sound.play(false, 1);
    for (const double volume : {0.2, 0.4, 0.6, 0.8, 1.0}) {
        sound.control();
        EXPECT_NEAR(sound.volume(), volume, 1e-9);
    }
}

TEST_F(Players, OnlyARepeatingEffectOutlastsItsPass) {
    for (const bool loop : {false, true}) {
        GameSound sound(audio, pot, loop);
        sound.play();
        // The 1000 is the helper's limit, which means the repeating effect was still playing.
        EXPECT_EQ(stepsUntil(sound, [&] { return !sound.playing(); }), loop ? 1000 : 30);
    }
}

TEST_F(Players, ADroppedChannelGetsNoNotice) {
    int notices = 0;
    Channel kept = audio.play(pot);
    kept.onPassEnd([&] { ++notices; });
    // This channel is a temporary, gone at the end of the statement. Its notice would add 100, so
    // it could not be mistaken for the kept one's.
    audio.play(pot).onPassEnd([&] { notices += 100; });
    // A location's effects are dropped with its list while they still sound.
    for (const bool loop : {false, true}) std::make_unique<GameSound>(audio, pot, loop)->play();
    // Three times the length of a pass, which also shows that the kept channel gives its notice
    // once and not again.
    for (int tick = 0; tick < 90; ++tick) audio.update();
    EXPECT_EQ(notices, 1);
}

TEST_F(Players, ANewPieceWaitsForTheOldOneToFade) {
    GameMusic music(audio);
    music.changeMusic(&fire, 1);
    EXPECT_EQ(stepsUntil(music, [&] { return music.volume() == 1; }), 11);
    // Asking for the piece that is already playing must not restart it; the list of started sounds
    // at the end names it once.
    music.changeMusic(&fire, 1);
    music.changeMusic(&pot, 0.5);
    EXPECT_EQ(stepsUntil(music, [&] { return music.music() == &pot; }), 11);
    EXPECT_EQ(stepsUntil(music, [&] { return music.volume() == 0.5; }), 5);
    music.changeMusic(nullptr, 0.5);
    EXPECT_EQ(stepsUntil(music, [&] { return !music.playing(); }), 6);
    EXPECT_EQ(audio.started, (std::vector<std::string>{"soundFire", "soundBoiling"}));
}

TEST_F(Players, AmbienceCrossFadesOverItsLastSecond) {
    LoopedSound loop(audio, fire, 1);
    // The pass lasts 300 ticks and the overlap its last 30, so at 270 the second pass has not
    // begun.
    step(loop, 270);
    EXPECT_EQ(audio.started.size(), 1U);
    step(loop, 15);
    EXPECT_NEAR(loop.mainVolume(), 0.5, 1e-9);
    // The new pass runs one step of 1/30 behind the fall of the old one.
    EXPECT_NEAR(loop.nextVolume(), 0.5 - 1.0 / 30, 1e-9);
    step(loop, 15);
    // At tick 300 the second pass has become the main one, still one step short of full volume.
    EXPECT_NEAR(loop.mainVolume(), 1 - 1.0 / 30, 1e-9);
    EXPECT_EQ(audio.started.size(), 2U);

    loop.updateVolume(0.5);
    loop.stopLoop();
    // From 0.5, steps of 1/30 use up 15 ticks, and the loop reports its end on the 16th.
    step(loop, 15);
    EXPECT_FALSE(loop.ended());
    step(loop, 1);
    EXPECT_TRUE(loop.ended());
}

TEST_F(Players, AShortAmbienceOverlapsItselfAndAStopFadesBothPasses) {
    LoopedSound loop(audio, pot, 1);
    step(loop, 1);
    // The whole pass is no longer than the overlap, so the second one starts on the very first
    // step.
    EXPECT_EQ(audio.started.size(), 2U);
    step(loop, 14);
    ASSERT_GT(loop.mainVolume(), 0);
    ASSERT_GT(loop.nextVolume(), 0);
    loop.stopLoop();
    // The sound is given up as soon as the stop is asked for, while both passes are still fading.
    EXPECT_EQ(loop.sound(), nullptr);
    int ticks = 0;
    for (; !loop.ended() && ticks < 99; ++ticks) step(loop, 1);
    EXPECT_LE(ticks, 31);
    // No third pass may start during the fade.
    EXPECT_EQ(audio.started.size(), 2U);
}

}  // namespace
}  // namespace gh
