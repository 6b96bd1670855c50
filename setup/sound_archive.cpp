/*
 * Makes the copy before starting the tool that changes it.
 */
#include "sound_archive.h"

namespace voxt {

void soundArchiveStep(System& system) {
    system.copyFile("sounds.rff", "voxt.rff");
    system.start(kArchiveToolCommand, kNormalWithoutFocus);
}

}  // namespace voxt
