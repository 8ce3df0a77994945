// A small program the OvUtil tests start: writes the arguments it received, one per line,
// into the file named by the environment variable OVUTIL_CHILD_OUT.
#include <windows.h>
#include <shellapi.h>
#include <cstdio>

int main() {
    char out[MAX_PATH];
    if (::GetEnvironmentVariableA("OVUTIL_CHILD_OUT", out, MAX_PATH) == 0) return 2;
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!argv) return 3;
    FILE* f = std::fopen(out, "wb");
    if (!f) return 4;
    for (int i = 1; i < argc; ++i) {
        char text[1024];
        ::WideCharToMultiByte(CP_ACP, 0, argv[i], -1, text, sizeof text, nullptr, nullptr);
        std::fprintf(f, "%s\n", text);
    }
    std::fclose(f);
    ::LocalFree(argv);
    return 0;
}
