/*
 * Runs the bake program on small SVG sheets and checks the PNG pictures it cuts out, and its
 * messages. Baking writes the sheet to a scratch folder, runs the program there through the shell
 * and reads pixels back. Sheets are 1024 x 768, and data-at gives the centre of a picture with y
 * counted from the bottom, so 763 with a height of 10 covers the top ten rows.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "tests/support/Scratch.h"

namespace fs = std::filesystem;

struct Baking : testing::Test {
    static std::string svg(const std::string& body) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 768">)" + body + "</svg>";
    }
    test::Outcome bake(const std::string& body) {
        folder.write("sheet.svg", svg(body));
        return test::runShell("cd " + folder.folder.string() + "; " + test::program("bake").string() +
                              " sheet.svg --out . --stamp stamp");
    }
    std::string pixel(const std::string& file, int x, int y) {
        return test::pixelAt(*host::Surface(IMG_Load((folder / file).c_str())), x, y);
    }

    test::Scratch folder;
};

TEST_F(Baking, APictureIsCutOutAloneAtItsScaleAndLitExceptWhereUnlit) {
    // At scale 2 a pixel covers two sheet units, so x 5, 15 and 25 read the lit square, the unlit
    // square and the empty place beside them, where the blue background must not show.
    bake(R"svg(<rect width="1024" height="768" fill="#00f"/>
        <g transform="translate(100 0)"><g data-file="a.png" data-at="130 758" data-size="30 10" data-scale="2" display="none">
          <rect width="20" height="20" fill="#fff"/><rect class="unlit" x="20" width="20" height="20" fill="#fff"/></g></g>
        <g id="light" style="mix-blend-mode:multiply"><rect width="1024" height="768" fill="#804020"/></g>)svg");
    EXPECT_EQ(pixel("a.png", 5, 5), "#804020ff");
    EXPECT_EQ(pixel("a.png", 15, 5), "#ffffffff");
    EXPECT_EQ(pixel("a.png", 25, 5), "#00000000");
}

TEST_F(Baking, FramesAreMomentsOfOneAnimation) {
    // The shift goes from 0 to 20 over three frames, both ends included, so the square stands at
    // 0, 10 and 20.
    bake(R"(<rect data-file="f%d.png" data-frames="3" data-at="15 763" data-size="30 10" width="10" height="10">
        <animateTransform attributeName="transform" type="translate" values="0 0;20 0"/></rect>)");
    for (int frame = 1; frame <= 3; ++frame)
        for (int place = 1; place <= 3; ++place)
            EXPECT_EQ(pixel("f" + std::to_string(frame) + ".png", place * 10 - 5, 5),
                      frame == place ? "#000000ff" : "#00000000");
}

TEST_F(Baking, AChangeInTheStockBakesOnlyThePicturesThatUseIt) {
    const std::string sheet = R"(<use data-file="a.png" data-at="5 763" data-size="10" href="stock.svg#prop"/>
        <rect data-file="b.png" data-at="5 763" data-size="10" width="10" height="10"/>)";
    const auto stockIn = [](const std::string& colour) {
        return svg(R"svg(<rect id="prop" width="10" height="10" fill="url(#paint)"/>
            <linearGradient id="paint"><stop stop-color=")svg" +
                   colour + R"("/></linearGradient>)");
    };
    folder.write("stock.svg", stockIn("#f00"));
    bake(sheet);
    // Baking b.png a second time would overwrite this text.
    folder.write("b.png", "untouched");
    folder.write("stock.svg", stockIn("#0f0"));
    bake(sheet);
    EXPECT_EQ(pixel("a.png", 5, 5), "#00ff00ff");
    EXPECT_EQ(test::readFile(folder / "b.png"), "untouched");
    EXPECT_THAT(test::readFile(folder / "stamp.d"), testing::HasSubstr("stock.svg"));
}

TEST_F(Baking, ASheetsFaultsAreNamed) {
    const std::pair<std::string, std::string> cases[] = {{R"(<use data-file="a.png" href="#lamp"/>)", "\"lamp\""},
                                                         {R"(<g data-file="a.png" data-size="wide"/>)", "data-size"},
                                                         {R"(<g id="a"/><g id="a"/>)", "used twice"}};
    // FieldsAre goes through status, out and err: exit status 1, nothing on standard output, and
    // the fault on standard error.
    for (const auto& [body, fault] : cases)
        EXPECT_THAT(bake(body), testing::FieldsAre(1, "", testing::HasSubstr(fault)));
}
