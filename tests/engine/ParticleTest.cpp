/*
 * Writes small effect files, runs them and checks counts, flight, blending and the errors for bad
 * entries. Each test joins its file from single entries, and addEffect adds the texture, writes
 * the file and loads it at once, so a faulty entry throws from there.
 */
#include "engine/ParticleEffect.h"
#include "tests/support/EmptyStage.h"

using namespace engine;

struct Particles : test::EmptyStage {
    static std::string entry(const std::string& key, const std::string& value) {
        // A value that begins with a tag goes in as it is; anything else is wrapped as a number,
        // even the words that the error cases pass.
        return "<key>" + key + "</key>" + (value[0] == '<' ? value : "<real>" + value + "</real>");
    }
    ParticleEffect& addEffect(const std::string& entries) {
        const std::string file = std::to_string(++made) + ".plist";
        assets.write(file,
                     "<plist><dict>" + entry("texture", "<string>red.png</string>") + entries + "</dict></plist>");
        return *layer().add<ParticleEffect>(0, file);
    }

    int made = 0;
};

TEST_F(Particles, WeatherStartsInFullFlowAndASparkEndsByItself) {
    const std::string flow = entry("rate", "60") + entry("life", "2");
    ParticleEffect& weather = addEffect(flow + entry("prewarm", "<true/>"));
    ParticleEffect& spark = addEffect(flow + entry("duration", "0.5") + entry("burst", "10"));
    pass(1);
    // A steady flow holds rate times life, 60 * 2 = 120, and prewarming gives that from the first
    // frame. The spark has its burst of 10 and one from the flow.
    EXPECT_NEAR(weather.liveParticles(), 120, 1);
    EXPECT_NEAR(spark.liveParticles(), 11, 1);
    // Its flow stops after 0.5 s and the last particle lives 2 s more, so it is over by frame 150,
    // and this is frame 156.
    pass(155);
    EXPECT_NEAR(weather.liveParticles(), 120, 1);
    EXPECT_TRUE(spark.isFinished());
}

TEST_F(Particles, FlyByTheirOwnSpeedAndStayBehindWhenTheEmitterMoves) {
    ParticleEffect& effect = addEffect(entry("burst", "1") + entry("life", "5") + entry("direction", "90") +
                                       entry("speed", "20") + entry("gravityY", "20"));
    effect.position = Point(20, 20);
    pass(1);
    effect.position = Point(80, 20);
    pass(59);
    // After one second the particle has risen 20 by its speed and 20 / 2 = 10 by the pull, from 20
    // to 50. Had it followed the emitter, it would be at x 80.
    EXPECT_EQ(colourAt(20, 50), "#ff0000ff");
    EXPECT_EQ(colourAt(80, 50), "#000000ff");
}

TEST_F(Particles, AdditiveOnesAddTheirColourOfTheMoment) {
    addSprite("blue.png", 50, 50);
    addEffect(entry("burst", "1") + entry("life", "2") + entry("blend", "<string>additive</string>") +
              entry("colours", "<array><string>#000000ff</string><string>#ffffffff</string></array>"))
        .position = Point(50, 50);
    pass(60);
    // Halfway through its life the colour is mid-grey, which halves the red picture; added to the
    // blue, this gives about 7f00ff, with room for rounding.
    EXPECT_THAT(colourAt(50, 50), testing::MatchesRegex("#(7e|7f|80)00ffff"));
}

TEST_F(Particles, AFileThatMakesNoSenseIsNamedWithItsFault) {
    const std::pair<std::string, std::string> cases[] = {
        {entry("rate", "fast"), "\"rate\" needs a number"},
        {entry("rate", "nan"), "\"rate\" needs a number"},
        {entry("rate", "99999"), "too many particles"},
        {entry("life", "0"), "above 0"},
        {entry("size", "<array><real>9</real><real>1</real></array>"), "the lower first"},
        {entry("colours", "<array><string>red</string></array>"), "#rrggbbaa"},
        {entry("texture", "<string>../red.png</string>"), "plain file name"},
        {entry("sped", "1"), "\"sped\" is not a known key"},
        {"<key>rate", "mismatch"}};
    for (const auto& [entries, fault] : cases) {
        // The message must hold both the name of the file and the fault.
        EXPECT_THAT([&] { addEffect(entries); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                                     testing::HasSubstr(".plist"), testing::HasSubstr(fault))));
    }
}
