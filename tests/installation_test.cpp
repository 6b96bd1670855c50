/*
 * Runs the installation inside the test process, from a medium folder on drive E into a game
 * folder on drive G. The fixture lays both folders and makes the medium current; MediumSystem does
 * the real file and process work but records message boxes and can refuse the switch back to the
 * medium. The tests then compare the copies, the INI, the sound archive, the archive tool's log
 * and the current folder with what the installation should leave.
 */
#include "campaign_ini.h"
#include "failure.h"
#include "installation.h"
#include "sound_archive.h"

#include "files.h"

#include <gtest/gtest.h>
#include <windows.h>


using namespace testing_files;

namespace {

// The real services of Windows, with setup's own folder on the medium of the test, its
// message boxes recorded, and the switch back to the medium failing when a test says so.
class MediumSystem : public voxt::Win32System {
public:
    explicit MediumSystem(std::string medium) : medium_(std::move(medium)) {}

    std::string ownFolder() override { return medium_; }
    void changeFolder(const std::string& path) override {
        // Only the exact text that ownFolder() returns is refused, so switching to the game folder
        // still works. The count falls with each refusal: with 1, the first switch back throws and
        // the second one succeeds.
        if (path == medium_ && failuresOfSwitchBack > 0) {
            --failuresOfSwitchBack;
            throw voxt::Failure("Cannot change to folder", path, "refused by the test");
        }
        Win32System::changeFolder(path);
    }
    void messageBox(const std::string& text, const std::string& title) override {
        boxes.push_back(title + ": " + text);
    }

    int failuresOfSwitchBack = 0;
    std::vector<std::string> boxes;

private:
    std::string medium_;
};

// Title and text are joined the way messageBox() records them.
const std::string kFailureBox = std::string("VOXT Setup: ") + voxt::kCustomResourcesFailure;

// Gives each row its own text and length, so that a file copied to the wrong name or cut short is
// noticed. Row 3 is "campaign file 3", a line end and 111 times 'd', 128 bytes in all.
std::string sourceBytes(int row) {
    return "campaign file " + std::to_string(row) + "\r\n" + std::string(row * 37, char('a' + row));
}

class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        freshFolder(medium + "\\data");
        for (int row = 0; row < 20; ++row)
            writeFile(medium + "\\" + voxt::kCampaignFiles[row].source, sourceBytes(row));
        layGameFolder(game);
        // The installer names its sources relative to the current folder, such as "data\m5", so
        // the medium has to be current before it runs.
        ASSERT_TRUE(SetCurrentDirectoryA(medium.c_str()));
    }

    std::string installed(int row) const {
        return game + "\\" + voxt::kCampaignFiles[row].destination;
    }
    // The tool is started without waiting for it, so its log may appear only after
    // installCampaign() has returned.
    std::vector<std::string> archiveToolRuns() const {
        return waitForLines(game + "\\dos4gw.log", 1, 5);
    }

    const std::string medium = "E:\\" + caseName();
    const std::string game = "G:\\" + caseName();
    // Declared after `medium`, because members are initialised in the order of their declaration
    // and this one copies that text.
    MediumSystem system{medium};
};

}  // namespace

TEST_F(Installation, InstallsFromAReadOnlyMediumIntoAGameFolderOnAnotherDrive) {
    for (int row = 0; row < 20; ++row) makeReadOnly(medium + "\\" + voxt::kCampaignFiles[row].source);
    makeReadOnly(game + "\\sounds.rff");

    voxt::installCampaign(system, game);

    EXPECT_TRUE(system.boxes.empty());
    for (int row = 0; row < 20; ++row) {
        SCOPED_TRACE(voxt::kCampaignFiles[row].destination);
        // Row 11 is not compared with its source; the INI made for the medium's drive is checked
        // separately below.
        if (row != 11) {
            EXPECT_EQ(readFile(installed(row)), sourceBytes(row));
        }
        // A Windows file copy takes the read-only attribute along, and a destination left
        // read-only could not be replaced by the second installation below.
        EXPECT_FALSE(isReadOnly(installed(row)));
    }
    EXPECT_EQ(readFile(game + "\\voxt.ini"), voxt::campaignIni('E'));
    EXPECT_EQ(readFile(game + "\\voxt.rff"), kSoundsRff);
    EXPECT_FALSE(isReadOnly(game + "\\voxt.rff"));
    EXPECT_EQ(readFile(game + "\\sounds.rff"), kSoundsRff);
    EXPECT_TRUE(isReadOnly(game + "\\sounds.rff"));
    const auto runs = archiveToolRuns();
    ASSERT_EQ(runs.size(), 1u);
    // The log line ends in the window style, 4 for shown without activation, and the tool's
    // current folder. That must be the game folder, since the command names its files without a
    // path.
    EXPECT_EQ(lower(runs[0]), lower(std::string(voxt::kArchiveToolCommand) + "|4|" + game));
    EXPECT_EQ(currentFolder(), medium);

    // A second installation replaces every file of the first one; the folder text may end
    // in a backslash or not.
    writeFile(game + "\\voxt.rff", "archive with the tracks added");
    voxt::installCampaign(system, game + "\\");
    EXPECT_TRUE(system.boxes.empty());
    EXPECT_EQ(readFile(game + "\\voxt.ini"), voxt::campaignIni('E'));
    // The text written over the archive above has to be gone: the archive is made anew from
    // "sounds.rff".
    EXPECT_EQ(readFile(game + "\\voxt.rff"), kSoundsRff);
    // The log grows by one line a run, so two lines mean one run for each installation.
    EXPECT_EQ(waitForLines(game + "\\dos4gw.log", 2, 5).size(), 2u);
    EXPECT_EQ(currentFolder(), medium);
}

TEST_F(Installation, AFolderTextEndingInTwoBackslashesIsKept) {
    voxt::installCampaign(system, game + "\\\\");
    EXPECT_TRUE(system.boxes.empty());
    EXPECT_EQ(readFile(game + "\\voxte1m9.map"), sourceBytes(9));
    EXPECT_EQ(archiveToolRuns().size(), 1u);
}

// The sound-archive part fails: one message box, the copies and the INI complete, and the
// current folder is setup's own again.
struct ArchiveFailure {
    const char* name;
    // This and the next field say which files the game folder holds; the last two fields are the
    // expected outcome.
    bool soundsRff;
    bool dos4gw;
    int failuresOfSwitchBack;
    bool archiveCopied;
    bool toolRan;
};

class InstallationArchiveFailure : public Installation,
                                   public ::testing::WithParamInterface<ArchiveFailure> {};

TEST_P(InstallationArchiveFailure, IsReportedOnceAndTheFolderIsSwitchedBack) {
    const ArchiveFailure& c = GetParam();
    // Lays the folder again without the files that the case leaves out, after SetUp() has laid the
    // complete one.
    layGameFolder(game, {c.soundsRff, c.dos4gw, true});
    system.failuresOfSwitchBack = c.failuresOfSwitchBack;

    voxt::installCampaign(system, game);

    EXPECT_EQ(system.boxes, std::vector<std::string>{kFailureBox});
    for (int row = 0; row < 20; ++row)
        if (row != 11) {
            EXPECT_EQ(readFile(installed(row)), sourceBytes(row));
        }
    EXPECT_EQ(readFile(game + "\\voxt.ini"), voxt::campaignIni('E'));
    EXPECT_EQ(exists(game + "\\voxt.rff"), c.archiveCopied);
    if (c.archiveCopied) {
        EXPECT_EQ(readFile(game + "\\voxt.rff"), kSoundsRff);
    }
    if (c.toolRan) {
        EXPECT_EQ(archiveToolRuns().size(), 1u);
    } else {
        EXPECT_FALSE(exists(game + "\\dos4gw.log"));
    }
    EXPECT_EQ(currentFolder(), medium);
}

// Without "sounds.rff" the copy fails and the tool is not reached; without "dos4gw.exe" the copy
// is already there when the start fails. In the last case both succeed and the first switch back
// throws, so a second switch has to restore the folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstallationArchiveFailure,
    ::testing::Values(ArchiveFailure{"NoSoundsRff", false, true, 0, false, false},
                      ArchiveFailure{"NoDos4gw", true, false, 0, true, false},
                      ArchiveFailure{"SwitchBackFailsOnce", true, true, 1, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Installation, AnEmptyFolderTextInstallsAtTheRootAndFailsAtTheDrive) {
    // "\" as the game folder: the files land at the root of the current drive, the
    // medium's, and "\" names no drive to switch to.
    voxt::installCampaign(system, "");
    EXPECT_EQ(system.boxes, std::vector<std::string>{kFailureBox});
    EXPECT_EQ(readFile("E:\\voxte1m1.map"), sourceBytes(1));
    EXPECT_EQ(readFile("E:\\voxt.ini"), voxt::campaignIni('E'));
    EXPECT_FALSE(exists("E:\\voxt.rff"));
    EXPECT_EQ(currentFolder(), medium);
    // The drive's root is not a folder of this test alone, so the files are removed again.
    for (const auto& file : voxt::kCampaignFiles)
        DeleteFileA((std::string("E:\\") + file.destination).c_str());
}

TEST_F(Installation, AMissingSourceStopsTheInstallationWithAFailureNamingIt) {
    DeleteFileA((medium + "\\data\\m5").c_str());
    try {
        voxt::installCampaign(system, game);
        FAIL() << "no failure";
    } catch (const voxt::Failure& failure) {
        EXPECT_EQ(failure.file(), "data\\m5");
        EXPECT_NE(std::string(failure.what()).find("data\\m5"), std::string::npos);
    }
    // The files are copied in table order: rows 0 to 4 are in place when row 5 fails, and nothing
    // after it is tried.
    for (int row = 0; row < 20; ++row) EXPECT_EQ(exists(installed(row)), row < 5) << row;
    EXPECT_FALSE(exists(game + "\\voxt.rff"));
    EXPECT_TRUE(system.boxes.empty());
}

TEST_F(Installation, ASwitchBackThatFailsAgainIsNotCaught) {
    // The first refusal leads to the message box, the second one hits the switch made after it and
    // reaches the caller.
    system.failuresOfSwitchBack = 2;
    EXPECT_THROW(voxt::installCampaign(system, game), voxt::Failure);
    EXPECT_EQ(system.boxes, std::vector<std::string>{kFailureBox});
}
