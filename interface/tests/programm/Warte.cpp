// A stand-in macro program for the tests: it only waits until it is ended.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    ::Sleep(60000);
    return 0;
}
