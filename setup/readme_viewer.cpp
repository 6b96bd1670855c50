#include "readme_viewer.h"

#include "system.h"

namespace voxt {

frmEditor::frmEditor()
    : Form({"VOXT Readme", ui::Border::FixedToolWindow, 7200, 4260, false, 0, 0, false}) {}

// Makes setup's own folder the current folder and its drive the current drive, and places
// the viewer: top edge first, then left edge.
void frmEditor::Load() {
    System& system = win32System();
    system.changeFolder(system.ownFolder());
    system.changeDrive(system.ownFolder());
    txtEdit.move(0, 0);
    setTop(screenHeight() / 2 - height() / 2);
    setLeft(screenWidth() / 2 - width() / 2);
}

}  // namespace voxt
