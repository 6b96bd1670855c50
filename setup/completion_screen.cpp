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

// Finish: the wizard closes and the main menu shows its after-installation state. When the
// user has closed the main menu, there is none to show; setup then ends once no window of
// it is left.
void frmProgress::cmdFinish_Click() {
    PlaySoundA("whoosh.wav", nullptr, SND_ASYNC);
    unload();
    ui::form<install>().unload();
    Form1& menu = ui::form<Form1>();
    if (!menu.loaded()) return;
    menu.Image1.setVisible(true);
    menu.Command1.setEnabled(false);
    menu.activate();
    menu.Command4.setFocus();
}

}  // namespace voxt
