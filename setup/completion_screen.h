// frmProgress: the completion screen; loading it runs the installation.
#pragma once

#include "forms.h"
#include "resource.h"

namespace voxt {

// Needs the install screen to be still loaded, since Load reads the game folder from its PathBox.
// Finish unloads both screens.
class frmProgress : public ui::Form {
public:
    // The click handlers capture `this`, so the form must stay at its address.
    frmProgress();

    ui::Shape Shape1{*this, {120, 120, 4695, 3255}};
    ui::Label Label1{*this, {240, 360, 4215, 255}, "The Installation was completed successfully."};
    ui::Label Label4{*this, {240, 840, 4215, 255}, "Running VOXT:"};
    ui::Label Label5{*this, {360, 1200, 4335, 855},
                     "To start VOXT from DOS or DOS-like environment, use voxt.com. To start it "
                     "in a Windows95-98 environment, use voxt.exe. Both executables are found "
                     "in your VOXT folder."};
    ui::Label Label3{*this, {360, 2040, 4215, 495},
                     "Comments? Queries? Complaints? Compliments? Need a hint? Send an e-mail "
                     "to " VOXT_CONTACT_EMAIL};
    // Finish first: it has the focus when the screen shows.
    ui::PictureButton cmdFinish{*this, {3240, 2760, 1335, 375}, "Finish", IDB_FACE_FINISH};
    // Ends at 1800 + 1335 = 3135, which leaves a gap of 105 before cmdFinish at 3240.
    ui::PictureButton cmdReadme{*this, {1800, 2760, 1335, 375}, "View readme",
                                IDB_FACE_VIEWREADME};

private:
    void Load() override;
    // Opens the readme viewer and leaves this screen loaded, so Finish can still follow.
    void cmdReadme_Click();
    void cmdFinish_Click();
};

}  // namespace voxt
