// The outside render program's stand-in: appends its arguments to LXTRenderer.log beside itself.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace lxtrenderer_intern {

std::string Narrow(const wchar_t* w) {
  const int n = WideCharToMultiByte(CP_ACP, 0, w, -1, nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n > 0 ? n - 1 : 0), '\0');
  if (n > 1) WideCharToMultiByte(CP_ACP, 0, w, -1, s.data(), n, nullptr, nullptr);
  return s;
}

std::string Protokolldatei() {
  char pfad[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, pfad, MAX_PATH);
  std::string p = pfad;
  const size_t strich = p.find_last_of('\\');
  return (strich == std::string::npos ? std::string() : p.substr(0, strich + 1)) + "LXTRenderer.log";
}

}  // namespace lxtrenderer_intern

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int anzahl = 0;
  LPWSTR* argumente = CommandLineToArgvW(GetCommandLineW(), &anzahl);
  std::string text = "start\n";
  for (int i = 1; argumente && i < anzahl; ++i) text += lxtrenderer_intern::Narrow(argumente[i]) + "\n";
  if (argumente) LocalFree(argumente);
  HANDLE h = CreateFileA(lxtrenderer_intern::Protokolldatei().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return 1;
  DWORD geschrieben = 0;
  WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &geschrieben, nullptr);
  CloseHandle(h);
  return 0;
}
