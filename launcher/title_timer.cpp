/*
 * Turns the local clock into the seconds that tickEndsLauncher compares with 4.
 */
#include "title_timer.h"

#include <windows.h>

namespace voxt {

float secondsSinceMidnight() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now.wHour * 3600.0f + now.wMinute * 60.0f + now.wSecond + now.wMilliseconds / 1000.0f;
}

}  // namespace voxt
