// When the launcher's title window ends.
#pragma once

namespace voxt {

// The clock's time of day as seconds since midnight, in single precision.
float secondsSinceMidnight();

// Whether a tick of the title timer at this time of day ends the launcher: only a tick in
// the first four seconds after midnight lets it run on to the next one.
inline bool tickEndsLauncher(float secondsSinceMidnight) { return secondsSinceMidnight > 4.0f; }

}  // namespace voxt
