// A program of the form runtime whose button fails while its timer ticks, for the tests of
// the last resort: the label counts the timer's ticks and the clicks on Count.
#include "failure.h"
#include "forms.h"

#include <string>

namespace {

class Ticking : public voxt::ui::Form {
public:
    Ticking() : Form({"Ticking", voxt::ui::Border::FixedToolWindow, 3600, 1500}) {
        Timer1.Elapsed = [this] { count(); };
        Command1.Click = [this] { count(); };
        Command2.Click = [] { throw voxt::Failure("Cannot open", "nowhere.txt", "File not found."); };
    }
    voxt::ui::Label Label1{*this, {120, 120, 3360, 300}, "0"};
    voxt::ui::PushButton Command1{*this, {120, 600, 1500, 375}, "Count"};
    voxt::ui::PushButton Command2{*this, {1800, 600, 1500, 375}, "Fail"};
    voxt::ui::Timer Timer1{*this, 20};

private:
    void count() { Label1.setText(std::to_string(++events_)); }
    int events_ = 0;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return voxt::ui::App::run("Ticking", [] () -> voxt::ui::Form& {
        return voxt::ui::form<Ticking>();
    });
}
