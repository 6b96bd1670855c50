#include "game_folder_screen.h"

#include "completion_screen.h"
#include "folder_browser.h"
#include "installation.h"
#include "licence.h"
#include "scripting.h"
#include "system.h"

namespace voxt {

install::install() : Form({"Install", ui::Border::FixedDialog, 6465, 4155, false, IDI_VOXT}) {
    cmdDirbox.Click = [this] { cmdDirbox_Click(); };
    cmdDone.Click = [this] { cmdDone_Click(); };
    cmd1.Click = [this] { cmd1_Click(); };
}

std::string install::BrosweForFolder(ui::Form& NameForm, const std::string& Title) {
    return browseForFolder(NameForm.hwnd(), Title);
}

void install::Load() {
    PathBox.setText("C:\\games\\blood\\");
    centre();
}

// Browse: a chosen folder replaces the text; a cancel leaves it as it is.
void install::cmdDirbox_Click() {
    const std::string folder = BrosweForFolder(*this, "Select your original BLOOD folder:");
    if (!folder.empty()) PathBox.setText(folder);
}

// Back: the terms of use again; this screen starts afresh next time.
void install::cmdDone_Click() {
    ui::form<licence>().show();
    unload();
}

// Install: only into a folder that holds the game; showing the completion screen runs the
// installation.
void install::cmd1_Click() {
    FileSystemObject files;
    const std::string game = gameFolder(PathBox.text()) + "blood.exe";
    if (files.FileExists(game)) {
        cmdDone.setEnabled(false);
        cmd1.setEnabled(false);
        ui::form<frmProgress>().show();
    } else {
        win32System().messageBox("Setup could not locate BLOOD in the specified folder!",
                                 kSetupTitle);
    }
}

}  // namespace voxt
