// trakfuse: rebuilds the campaign sound archive in the current folder and shows how that went.
#include "forms.h"
#include "sound_archive.h"

namespace voxt {

// Does the archive work while the form loads, then keeps the window open with the outcome in
// Label1 until Done ends the program.
class Form1 : public ui::Form {
public:
    Form1() : Form({"Trakfuse", ui::Border::FixedToolWindow, 4605, 1680}) {
        Command1.Click = [this] { Command1_Click(); };
    }

    ui::Label Label1{*this, {240, 240, 4215, 735}, "Adding..."};
    ui::PushButton Command1{*this, {1560, 1080, 1335, 375}, "Done"};

private:
    void Load() override {
        // A failed step arrives as an exception and becomes the label's text, so the window opens
        // either way and Done works as usual.
        try {
            soundArchiveStep(win32System());
            Label1.setText("Success!");
        } catch (const std::exception&) {
            Label1.setText(kCustomResourcesFailure);
        }
    }

    void Command1_Click() { ui::App::end(); }
};

}  // namespace voxt

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return voxt::ui::App::run("Trakfuse", [] () -> voxt::ui::Form& {
        return voxt::ui::form<voxt::Form1>();
    });
}
