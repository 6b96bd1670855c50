// The sound-archive step, shared by setup and trakfuse: makes the campaign sound archive
// "voxt.rff" in the current folder from the game's "sounds.rff" and starts the archive
// tool that adds the campaign's music to it.
#pragma once

#include "system.h"

namespace voxt {

// What both callers report when the step fails.
constexpr char kCustomResourcesFailure[] =
    "An error occured. VOXT failed to install custom resources.";

constexpr char kArchiveToolCommand[] =
    "dos4gw.exe purge.exe voxt.rff -a track2.mid track3.mid track4.mid track5.mid";

// Copies "sounds.rff" to "voxt.rff", then starts the archive tool without waiting.
// Throws on a failure of either; the tool's own outcome is never known.
void soundArchiveStep(System& system);

}  // namespace voxt
