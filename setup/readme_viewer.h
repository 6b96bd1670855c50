// frmEditor: the readme viewer.
#pragma once

#include "forms.h"
#include "resource.h"

namespace voxt {

class frmEditor : public ui::Form {
public:
    frmEditor();

    // A little larger than the client area, so that no strip of the form shows.
    ui::TextBox txtEdit{*this, {0, 0, 7215, 4289}, ui::TextBox::Kind::MultiLineReadOnly,
                        ui::textResource(IDT_README), ui::font("Fixedsys", 9, true)};

private:
    void Load() override;
};

}  // namespace voxt
