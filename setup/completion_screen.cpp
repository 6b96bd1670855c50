#include "completion_screen.h"

#include "game_folder_screen.h"
#include "installation.h"
#include "main_menu.h"
#include "readme_viewer.h"
#include "system.h"

#include <mmsystem.h>

namespace voxt {

frmProgress::frmProgress() : Form({"Form2", ui::Border::None, 4935, 3510}) {
    cmdReadme.Click = [this] { cmdReadme_Click(); };
    cmdFinish.Click = [this] { cmdFinish_Click(); };
}

void frmProgress::Load() { installCampaign(win32System(), ui::form<install>().PathBox.text()); }

void frmProgress::cmdReadme_Click() { ui::form<frmEditor>().show(); }

// Finish: the main menu shows its after-installation state and becomes the active window, and
// then the wizard closes. The menu is activated while this screen is still the active window:
// hiding the active window first would leave the choice of the next one to the system (on a
// desktop under a window manager, to the manager, which may keep the focus to itself). The game
// folder screen goes before this one, so that no window manager falls back on it. When the user
// has closed the main menu, there is none to show; setup then ends once no window of it is left.
void frmProgress::cmdFinish_Click() {
    PlaySoundA("whoosh.wav", nullptr, SND_ASYNC);
    Form1& menu = ui::form<Form1>();
    if (menu.loaded()) {
        menu.Image1.setVisible(true);
        menu.Command1.setEnabled(false);
        menu.activate();
        menu.Command4.setFocus();
    }
    ui::form<install>().unload();
    unload();
}

}  // namespace voxt
