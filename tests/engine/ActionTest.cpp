/*
 * Steps actions frame by frame, at 60 frames a second, and checks where they leave their sprites.
 * Between the steps the tests change a sprite by hand to show when an action reads its start and
 * when it lets go.
 */
#include "tests/support/EmptyStage.h"

using namespace engine;
using Actions = test::EmptyStage;

TEST_F(Actions, CountAsRunningFromTheCallButTakeTheirStartAtTheFirstStep) {
    Sprite& sprite = addSprite("red.png", 0, 0);
    sprite.run(scaleTo(0.3, Scale(2, 2)));
    EXPECT_EQ(sprite.runningActions(), 1);
    // Set after the call but before the first step, so the action starts from 0, not 1: after 9 of
    // its 18 frames it is halfway to 2.
    sprite.scale = Scale(0, 0);
    pass(9);
    EXPECT_NEAR(sprite.scale.x, 1, 1e-9);
    pass(8);
    EXPECT_EQ(sprite.runningActions(), 1);
    pass(1);
    EXPECT_EQ(sprite.runningActions(), 0);
    EXPECT_EQ(sprite.scale.x, 2);
}

TEST_F(Actions, MovesThatRunAtOnceAddUp) {
    Sprite& apple = addSprite("red.png", 741, 542);
    apple.run(moveTo(0.5, Point(318, 377)));
    apple.run(moveTo(2.0, Point(2000, 487)));
    pass(120);
    // Each move adds its own way from the common start: 741 - 423 + 1259 = 1577, and for the
    // height 542 - 165 - 55 = 322.
    EXPECT_NEAR(apple.position.x, 1577, 1e-6);
    EXPECT_NEAR(apple.position.y, 322, 1e-6);
}

TEST_F(Actions, LoopsDoNotDriftWhateverTheFrameLength) {
    Sprite& cloud = addSprite("red.png", 0, 0);
    cloud.run(forever(sequence({moveTo(0.7, Point(70, 0)), moveTo(0, Point(0, 0)), delay(0)})));
    for (int frame = 0; frame < 10000; ++frame) stage.advance(0.037);
    stage.advance(2.15);  // three whole rounds in one step; 372.15 s in all, 0.45 s into a round
    // 531 rounds of 0.7 s take 371.7 s, and 0.45 / 0.7 of the 70 units is 45.
    EXPECT_NEAR(cloud.position.x, 45, 1e-3);
}

TEST_F(Actions, AShortActionLeavesTheNodeAloneWhileALongerOneGoesOn) {
    Sprite& sprite = addSprite("red.png", 0, 0);
    sprite.run(together({scaleTo(0.1, Scale(2, 2)), repeat(2, rotateBy(0.5, 90))}));
    pass(30);
    // The scaling ended after 0.1 s, so this value must survive although the group still turns for
    // another half second.
    sprite.scale = Scale(5, 5);
    pass(30);
    EXPECT_EQ(sprite.scale.x, 5);
    EXPECT_NEAR(sprite.rotation.xAxis, 180, 1e-9);
    EXPECT_EQ(sprite.runningActions(), 0);
}

TEST_F(Actions, EasedMovesOvershootAndStillArrive) {
    Sprite &out = addSprite("red.png", 0, 0), &inOut = addSprite("red.png", 0, 0);
    out.run(easeBackOut(moveTo(1, Point(100, 0))));
    inOut.run(easeBackInOut(moveTo(1, Point(100, 0))));
    // Frame 12 lies in the backswing of the in-out move, and frame 48 beyond the goal for both.
    pass(12);
    EXPECT_LT(inOut.position.x, 0);
    pass(36);
    EXPECT_GT(std::min(out.position.x, inOut.position.x), 100);
    pass(12);
    EXPECT_NEAR(out.position.x, 100, 1e-9);
    EXPECT_NEAR(inOut.position.x, 100, 1e-9);
}

TEST_F(Actions, FramesKeepTheLastImageAndABlinkRestoresVisibility) {
    for (const char* name : {"1.png", "2.png", "3.png"}) assets.writePng(name, 4, 4, {});
    Sprite &sprite = addSprite("red.png", 0, 0), &hidden = addSprite("red.png", 0, 0);
    hidden.hide();
    sprite.run(frames("%d.png", 3, 0.2));
    for (Sprite* each : {&sprite, &hidden}) each->run(blink(0.4, 2));
    // Two blinks in 0.4 s are 12 frames each, dark first and then shown, whatever the sprite was
    // before. Frame 11 therefore shows even the hidden sprite, and frame 12 brings the second
    // image.
    pass(3);
    EXPECT_FALSE(sprite.visible);
    pass(8);
    EXPECT_TRUE(hidden.visible);
    EXPECT_EQ(sprite.imageName(), "1.png");
    pass(1);
    EXPECT_EQ(sprite.imageName(), "2.png");
    pass(60);
    EXPECT_EQ(sprite.imageName(), "3.png");
    EXPECT_TRUE(sprite.visible);
    EXPECT_FALSE(hidden.visible);
}
