// Resources of setup: the icon, the pictures and the texts of its forms.
#pragma once

#define IDI_VOXT 1

#define IDB_COVER1 101
#define IDB_COVER2 102
#define IDB_INSTALL_ART 103
#define IDB_FACE_INSTALL 110
#define IDB_FACE_INSTALL_OFF 111
#define IDB_FACE_README 112
#define IDB_FACE_WEBSITE 113
#define IDB_FACE_QUIT 114
#define IDB_FACE_AGREE 115
#define IDB_FACE_DISAGREE 116
#define IDB_FACE_BROWSE 117
#define IDB_FACE_BACK 118
#define IDB_FACE_BACK_OFF 119
#define IDB_FACE_VIEWREADME 120
#define IDB_FACE_FINISH 121

#define IDT_LICENCE 201
#define IDT_README 202
