// setup: the installer, run from the campaign's medium.
#include "installation.h"
#include "main_menu.h"

#include <objbase.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    CoInitialize(nullptr);  // the folder browser and the scripting run time are COM
    return voxt::ui::App::run(voxt::kSetupTitle, [] () -> voxt::ui::Form& {
        return voxt::ui::form<voxt::Form1>();
    });
}
