// Form1: setup's main menu and start-up form.
#pragma once

#include "forms.h"
#include "resource.h"

namespace voxt {

// The controls are public because frmProgress changes Image1, Command1 and Command4 after an
// installation.
class Form1 : public ui::Form {
public:
    Form1();

    // Declared before the controls that take it as their parent, since members are constructed in
    // order of declaration.
    ui::PictureBox Picture1{*this, {0, 0, 5415, 7335}, IDB_COVER1, ui::kBlack, false};
    // Starts hidden; Finish on the completion screen makes it visible.
    ui::Image Image1{Picture1, {0, 0, 5400, 6375}, IDB_COVER2, false};
    // Has a second face because Finish disables this button; the other three pass 0.
    ui::PictureButton Command1{*this, {960, 3960, 3495, 375}, "Install", IDB_FACE_INSTALL,
                               IDB_FACE_INSTALL_OFF, &Picture1};
    ui::PictureButton Command2{*this, {960, 4560, 3495, 375}, "View Readme",
                               IDB_FACE_README, 0, &Picture1};
    ui::PictureButton Command3{*this, {960, 5160, 3495, 375}, "Visit Website",
                               IDB_FACE_WEBSITE, 0, &Picture1};
    ui::PictureButton Command4{*this, {960, 5760, 3495, 375}, "Quit", IDB_FACE_QUIT, 0,
                               &Picture1};

private:
    void Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
};

}  // namespace voxt
