// licence: the terms-of-use screen, the first stop of the installation.
#pragma once

#include "forms.h"
#include "resource.h"

namespace voxt {

class licence : public ui::Form {
public:
    licence();

    ui::Label Label1{*this, {120, 240, 3735, 375}, "Terms of use:"};
    // The text comes from resource IDT_LICENCE, so rewording it needs no change here.
    ui::TextBox Text1{*this, {120, 600, 6255, 2775}, ui::TextBox::Kind::MultiLineReadOnly,
                      ui::textResource(IDT_LICENCE)};
    ui::PictureButton Command1{*this, {1440, 3600, 1575, 375}, "I Agree", IDB_FACE_AGREE};
    ui::PictureButton Command2{*this, {3360, 3600, 1575, 375}, "I Disagree",
                               IDB_FACE_DISAGREE};

private:
    void Load() override;
    // Shows the install screen before unloading this one: setup ends when no window is left, and
    // the main menu may already be closed.
    void Command1_Click();
    void Command2_Click();
};

}  // namespace voxt
