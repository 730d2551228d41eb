/*
 * Checks the geometry and drawing of nodes: boxes, order, children, turning and mirroring, and
 * which images a purge frees. Positions are sprite centres with y upwards, and the coloured
 * pictures measure 20 by 10, from which the expected numbers follow.
 */
#include "tests/support/EmptyStage.h"

using namespace engine;
using Nodes = test::EmptyStage;

TEST(Boxes, EdgesCountButABoxOfNoAreaTouchesNothing) {
    const Box box{0, 0, 10, 10}, dot{5, 5, 5, 5};
    EXPECT_TRUE(box.contains(Point(10, 0)));
    EXPECT_FALSE(box.contains(Point(10.01, 5)));
    EXPECT_TRUE(box.overlaps({10, 10, 20, 20}));
    EXPECT_FALSE(box.overlaps({10.01, 0, 20, 20}));
    // With no area even its own corner is outside, which is what makes a node at scale 0
    // impossible to hit.
    EXPECT_FALSE(dot.contains(Point(5, 5)));
    EXPECT_FALSE(dot.overlaps(box) || box.overlaps(dot));
}

TEST_F(Nodes, DrawByZOrderThenInTheOrderAdded) {
    Sprite& red = addSprite("red.png", 50, 50);
    addSprite("green.png", 50, 50);
    Sprite& blue = addSprite("blue.png", 50, 50, -1);
    EXPECT_EQ(colourAt(50, 50), "#00ff00ff");
    // The same z as before still moves the sprite behind its equals in the order, so red is now
    // drawn after green and covers it.
    red.setZ(0);
    EXPECT_EQ(colourAt(50, 50), "#ff0000ff");
    blue.setZ(1);
    EXPECT_EQ(colourAt(50, 50), "#0000ffff");
    blue.hide();
    EXPECT_EQ(colourAt(50, 50), "#ff0000ff");
}

TEST_F(Nodes, ChildrenArePlacedFromTheImagesCornerAndMirroringLeavesThemThere) {
    Sprite& parent = addSprite("red.png", 50, 50);
    parent.scale = Scale(2, 3);
    parent.mirroredLeftRight = true;
    Sprite* child = parent.add<Sprite>(0, "green.png");
    child->position = Point(20, 10);
    // The parent's lower left corner is at (50 - 20, 50 - 15) = (30, 35). The child's centre lies
    // (20 * 2, 10 * 3) from it, at (70, 65), and its size grows to 40 by 30.
    EXPECT_THAT(child->boxOnScreen(), testing::FieldsAre(50, 50, 90, 80));
    EXPECT_EQ(colourAt(85, 75), "#00ff00ff");
}

TEST_F(Nodes, ABoxFollowsScaleAndTheTurnOfEachAxis) {
    Sprite& sprite = addSprite("red.png", 50, 50);
    sprite.scale = Scale(2, 1);
    sprite.rotation = {90, 90};
    EXPECT_NEAR(sprite.box().right, 55, 1e-9);
    EXPECT_NEAR(sprite.box().top, 70, 1e-9);
    sprite.rotation = {0, 30};
    // Only the upright axis is turned: the half width stays 20, and the half height of 5 leans out
    // by 5 * sin 30° = 2.5.
    EXPECT_NEAR(sprite.box().right, 72.5, 1e-9);
}

TEST_F(Nodes, MirroringTurnsThePictureOverOnEitherAxis) {
    // A picture whose only ink is in its upper left.
    assets.write("corner.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 768">
        <rect data-file="corner.png" data-at="20 748" data-size="40 40" width="20" height="20" fill="#fff"/></svg>)");
    test::runShell(test::program("bake").string() + " " + (assets / "corner.svg").string() + " --out " +
                   assets.folder.string());
    Sprite& sprite = addSprite("corner.png", 50, 50);
    EXPECT_EQ(colourAt(40, 60), "#ffffffff");
    sprite.mirroredLeftRight = true;
    EXPECT_EQ(colourAt(60, 60), "#ffffffff");
    sprite.mirroredTopBottom = true;
    EXPECT_EQ(colourAt(60, 40), "#ffffffff");
    EXPECT_EQ(colourAt(40, 60), "#000000ff");
}

TEST_F(Nodes, APurgeFreesUnusedImagesAndLeavesThoseInUse) {
    addSprite("red.png", 50, 50);
    // Weak pointers do not keep an image in use, so only the sprite holds red and nothing outside
    // the store holds green.
    const std::weak_ptr<Texture> used = stage.assets.image("red.png"), unused = stage.assets.image("green.png");
    stage.assets.purge();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(stage.assets.image("red.png"), used.lock());
    EXPECT_EQ(colourAt(50, 50), "#ff0000ff");
}
