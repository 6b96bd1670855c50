#include "main_menu.h"

#include "installation.h"
#include "licence.h"
#include "readme_viewer.h"
#include "system.h"

#include <mmsystem.h>
#include <shellapi.h>

namespace voxt {

Form1::Form1()
    : Form({kSetupTitle, ui::Border::FixedSingle, 5400, 6375, true, IDI_VOXT}) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
}

// Makes setup's own folder, the medium, the current drive and folder, against which every
// relative name of setup resolves; starts the start-up sound; centres the form.
void Form1::Load() {
    System& system = win32System();
    const std::string own = system.ownFolder();
    system.changeDrive(own.substr(0, 1));
    system.changeFolder(own);
    PlaySoundA("gunshot.wav", nullptr, SND_ASYNC);
    centre();
}

// Install: the terms of use.
void Form1::Command1_Click() {
    ui::form<licence>().load();
    ui::form<licence>().show();
}

// View Readme.
void Form1::Command2_Click() { ui::form<frmEditor>().show(); }

// Visit Website: the campaign's web page, in a maximised window.
void Form1::Command3_Click() {
    ShellExecuteA(nullptr, nullptr, VOXT_WEB_ADDRESS, nullptr, nullptr, SW_SHOWMAXIMIZED);
}

// Quit.
void Form1::Command4_Click() { ui::App::end(); }

}  // namespace voxt
