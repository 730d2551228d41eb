#include <gmock/gmock.h>

#include "host/SaveFile.h"
#include "tests/support/Scratch.h"

using host::SaveFile;
using test::readFile;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
namespace fs = std::filesystem;

struct Saving : testing::Test {
    void store(int value) {
        SaveFile save(file);
        save.writeInt("key", value);
        save.flush();
    }

    test::Scratch folder;
    const fs::path file = folder / "save.txt";
};

TEST_F(Saving, WritesReachTheDiskTogetherAndOnlyIfSomethingChanged) {
    SaveFile save(file);
    save.writeInt("b", -2);
    save.writeBool("a", true);
    EXPECT_FALSE(fs::exists(file));
    save.commit();
    EXPECT_EQ(readFile(file), "# Vandor Quellin saved game\na=1\nb=-2\n# end\n");

    fs::remove(file);
    save.writeInt("b", -2);
    save.flush();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Saving, EveryDamagedSaveIsKeptAndTheGameStartsAfresh) {
    store(7);
    const std::string whole = readFile(file), top = whole.substr(0, whole.find('\n') + 1);
    const std::string damaged[] = {"",
                                   whole.substr(0, whole.find("# end")),
                                   std::string("\0\xff\x01key=7", 8),
                                   top + "key=7x\n# end\n",
                                   top + "key=99999999999\n# end\n",
                                   whole + "key=8\n",
                                   top + std::string(1 << 20, 'k') + "=1\nkey=7\n# end\n"};
    std::vector<std::string> kept;
    for (const std::string& content : damaged) {
        folder.write("save.txt", content);
        CaptureStderr();
        EXPECT_EQ(SaveFile(file).readInt("key"), 0);
        EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("[^\n]*damaged[^\n]*\n"));
    }
    for (const auto& entry : fs::directory_iterator(folder.folder))
        if (entry.path().extension() != ".lock") kept.push_back(readFile(entry));
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(Saving, AFullDiskKeepsTheOldSaveAndTheNextCommitTriesAgain) {
    store(1);
    const std::string before = readFile(file);
    SaveFile save(file);
    save.writeInt("key", 2);
    fs::create_symlink("/dev/full", folder / "save.txt.new");
    CaptureStderr();
    save.commit();
    save.commit();
    EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("[^\n]*cannot save[^\n]*No space left[^\n]*\n"));
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(save.readInt("key"), 2);

    fs::remove(folder / "save.txt.new");
    save.commit();
    EXPECT_THAT(readFile(file), HasSubstr("key=2"));
}

TEST_F(Saving, ASecondCopyIsRefusedUnderAnyNameUntilTheFirstEnds) {
    store(1);
    fs::create_symlink(file, folder / "link.txt");
    {
        const SaveFile first(file);
        EXPECT_THAT([&] { SaveFile second(folder / "link.txt"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_EQ(SaveFile(folder / "link.txt").readInt("key"), 1);
}
