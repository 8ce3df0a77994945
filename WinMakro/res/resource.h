// Numbers of the library's strings: 1 and 2 name the automatic width and height dimensions,
// 3 to 8 are default 3D object files of fittings and fillings, 10 to 30 the model's messages.
#pragma once

#define IDS_WINMAKRO_BREITE 1
#define IDS_WINMAKRO_HOEHE 2
#define IDS_WINMAKRO_OBJ_SCHARNIER 3
#define IDS_WINMAKRO_OBJ_FGRIFF 4
#define IDS_WINMAKRO_OBJ_TGRIFF 5
#define IDS_WINMAKRO_OBJ_TGRIFF_LI 6
#define IDS_WINMAKRO_OBJ_LADEN 7
#define IDS_WINMAKRO_OBJ_AZT 8
