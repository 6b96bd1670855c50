// voxt: starts the game with the campaign, and shows the campaign's title meanwhile.
#include "forms.h"
#include "resource.h"
#include "system.h"
#include "title_timer.h"

namespace voxt {

constexpr char kTitle[] = "Voxt";
constexpr char kGameCommand[] = "blood.exe -quick -ini voxt.ini -snd voxt.rff";

class Form1 : public ui::Form {
public:
    Form1() : Form({"Form1", ui::Border::None, 9585, 7200, false, IDI_VOXT, IDB_TITLE}) {
        Timer1.Elapsed = [this] { Timer1_Timer(); };
    }

    ui::Timer Timer1{*this, 10000};

private:
    // Starts the game in the current folder; if it cannot be started, says so and ends
    // without showing the title.
    void Load() override {
        try {
            win32System().start(kGameCommand, kNormalWithFocus);
        } catch (const std::exception&) {
            win32System().messageBox("Could not locate blood.exe or VOXT data is missing.", kTitle);
            ui::App::end();
        }
    }

    void Timer1_Timer() {
        if (tickEndsLauncher(secondsSinceMidnight())) ui::App::end();
    }
};

}  // namespace voxt

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return voxt::ui::App::run(voxt::kTitle, [] () -> voxt::ui::Form& {
        return voxt::ui::form<voxt::Form1>();
    });
}
