// install: the screen on which the user names the game folder.
#pragma once

#include "forms.h"
#include "resource.h"

#include <string>

namespace voxt {

class install : public ui::Form {
public:
    install();

    // The shell's folder browser, owned by NameForm, with Title above its tree: the chosen
    // folder ending in "\", or "" when none was chosen.
    std::string BrosweForFolder(ui::Form& NameForm, const std::string& Title);

    // Declared in their tab order: cmd1, cmdDone, PathBox, cmdDirbox.
    ui::Line Line2{*this, 240, 360, 6120, 360};
    ui::Line Line1{*this, 240, 3360, 6120, 3360};
    ui::PictureBox Picture2{*this, {240, 600, 3585, 2070}, IDB_INSTALL_ART,
                            GetSysColor(COLOR_WINDOW), true};
    ui::Label Label2{*this, {3960, 720, 2175, 2055},
                     "Specify the destination path where you want VOXT Episode 1 installed. "
                     "Note that VOXT will not be installed unless you point to a valid BLOOD "
                     "game folder. We recommend that you have a fresh Blood installation "
                     "prepared for this operation.",
                     ui::Label::Align::Centre};
    ui::PictureButton cmd1{*this, {4800, 3600, 1335, 375}, "Install", IDB_FACE_INSTALL,
                           IDB_FACE_INSTALL_OFF};
    ui::PictureButton cmdDone{*this, {3360, 3600, 1335, 375}, "Back", IDB_FACE_BACK,
                              IDB_FACE_BACK_OFF};
    ui::TextBox PathBox{*this, {360, 2880, 4695, 285}, ui::TextBox::Kind::SingleLine};
    ui::PictureButton cmdDirbox{*this, {5160, 2880, 855, 285}, "Browse", IDB_FACE_BROWSE};

private:
    void Load() override;
    void cmdDirbox_Click();
    void cmdDone_Click();
    void cmd1_Click();
};

}  // namespace voxt
