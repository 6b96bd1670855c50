#include "licence.h"

#include "game_folder_screen.h"

namespace voxt {

licence::licence() : Form({"Terms of use", ui::Border::FixedDialog, 6465, 4155, false, IDI_VOXT}) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void licence::Load() { centre(); }

// Agree: on to the game folder screen; the terms of use close behind it.
void licence::Command1_Click() {
    ui::form<install>().load();
    ui::form<install>().show();
    unload();
}

// Disagree: back to the main menu; the screen stays loaded as it was.
void licence::Command2_Click() { hide(); }

}  // namespace voxt
