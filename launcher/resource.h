/*
 * Numbers the icon and title picture that the launcher's form names.
 */
#pragma once

#define IDI_VOXT 1
#define IDB_TITLE 101
