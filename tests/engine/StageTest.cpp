/*
 * Checks how the stage changes scenes and hands out touches. A change is only asked for and takes
 * place in a later step, and the tests read colours from the screen to see how far a fade has
 * come. The Witness layer notes what it hears: b for a beginning, m with the x for a move, e for
 * an end.
 */
#include "tests/support/EmptyStage.h"

using namespace engine;
using test::Witness;

struct Scenes : test::EmptyStage {
    // Asks for a scene that is all of one colour.
    Witness& change(const std::string& image, double seconds) {
        ScenePtr scene = Witness::createScene();
        auto& next = static_cast<Witness&>(scene->layer);
        // Enlarged 50 times, the small picture covers the point where the colours are read.
        next.add<Sprite>(0, image)->scale = Scale(50, 50);
        stage.replaceScene(std::move(scene), seconds);
        return next;
    }
    // How much of red (0), green (1) or blue (2) is on the screen.
    int level(int channel) { return std::stoi(colourAt(50, 50).substr(1 + 2 * channel, 2), nullptr, 16); }
    void touch(Point at = Point(5, 5)) {
        stage.press(at);
        stage.drag(at);
        stage.release(at);
    }
};

TEST_F(Scenes, AFadeShowsEachForItsHalfRunsBothAndBlocksTouches) {
    Witness& first = change("red.png", 0);
    EXPECT_NE(&layer(), &first);
    pass(1);
    Witness& second = change("green.png", 1);
    for (Witness* each : {&first, &second}) each->run(rotateBy(1, 0.6));
    touch();
    pass(15);
    touch();
    // The fade has 60 frames: the old scene darkens over 30 and the new one brightens over 30, so
    // frames 15 and 45 are each at half strength.
    EXPECT_NEAR(level(0), 127, 3);
    pass(30);
    EXPECT_NEAR(level(1), 127, 3);
    EXPECT_EQ(&layer(), &first);
    // 45 of 60 frames of a turn by 0.6 make 0.45, in both scenes alike.
    EXPECT_NEAR(first.rotation.xAxis, 0.45, 1e-9);
    EXPECT_NEAR(second.rotation.xAxis, 0.45, 1e-9);
    EXPECT_EQ(first.heard + second.heard, "");
    pass(15);
    touch();
    EXPECT_EQ(second.heard, "bm5e");
}

TEST_F(Scenes, TheLaterRequestWinsWithoutAFlash) {
    for (const int framesIntoFade : {0, 15, 45}) {
        SCOPED_TRACE(framesIntoFade);
        change("red.png", 0);
        pass(1);
        change("green.png", 1);
        pass(framesIntoFade);
        const int red = level(0), green = level(1);
        Witness& last = change("blue.png", 2);
        pass(1);
        // The new fade starts from what is on the screen. Its first half lasts 60 frames, so a
        // single frame changes a full channel by about 4, within the 6 allowed.
        EXPECT_NEAR(level(0), red, 6);
        EXPECT_NEAR(level(1), green, 6);
        pass(120);
        EXPECT_EQ(&layer(), &last);
        EXPECT_EQ(level(2), 255);
    }
}

TEST_F(Scenes, ATouchThatIsRefusedOrThatChangesTheSceneGoesNoFurther) {
    Witness& first = layer();
    first.claims = false;
    touch();
    EXPECT_EQ(first.heard, "b");

    first.claims = true;
    first.onTouch = [this] { change("red.png", 0); };
    stage.press(Point(5, 5));
    stage.drag(Point(6, 5));
    // The second b is the press that asked for the change; the drag after it is dropped although
    // the old scene is still up.
    EXPECT_EQ(first.heard, "bb");
    pass(1);
    stage.drag(Point(7, 5));
    stage.release(Point(7, 5));
    EXPECT_EQ(layer().heard, "");
}

TEST_F(Scenes, AButtonTakesItsTapsFirstFiresOnReleaseInsideAndTakesNoneWhileHidden) {
    int taps = 0;
    Menu* menu = layer().add<Menu>(0);
    menu->position = Point(50, 50);
    menu->add<ImageButton>(0, "red.png", "green.png", [&] { ++taps; });
    EXPECT_THAT(menu->box(), testing::FieldsAre(50, 50, 150, 150));

    stage.press(Point(45, 50));
    EXPECT_EQ(colourAt(50, 50), "#00ff00ff");
    // The button spans x 40 to 60, so this release is beside it, though still within the box of
    // the menu.
    stage.release(Point(80, 50));
    EXPECT_EQ(taps, 0);
    touch(Point(45, 50));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(layer().heard, "");

    menu->hide();
    touch(Point(45, 50));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(layer().heard, "bm45e");
}
