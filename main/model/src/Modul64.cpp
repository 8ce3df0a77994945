#include "Modul64.h"

#include <windows.h>

#include <cstdint>
#include <cstring>

namespace modul64_intern {

bool Lesen(HANDLE f, DWORD pos, void* ziel, DWORD n) {
  DWORD gelesen = 0;
  return SetFilePointer(f, static_cast<LONG>(pos), nullptr, FILE_BEGIN) == pos &&
         ReadFile(f, ziel, n, &gelesen, nullptr) && gelesen == n;
}

}  // namespace modul64_intern

bool Modul64Bit(const char* pfad) {
  using modul64_intern::Lesen;
  if (!pfad || !*pfad) return false;
  HANDLE f = CreateFileA(pfad, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  bool ok = false;
  LARGE_INTEGER groesse{};
  uint8_t dos[64];
  if (GetFileSizeEx(f, &groesse) && groesse.QuadPart >= 64 && Lesen(f, 0, dos, sizeof dos) && dos[0] == 'M' &&
      dos[1] == 'Z') {
    const uint32_t pe = dos[0x3C] | dos[0x3D] << 8 | dos[0x3E] << 16 | static_cast<uint32_t>(dos[0x3F]) << 24;
    // PE signature (4), file header (20) and the optional header's magic (2) lie inside the file.
    uint8_t kopf[26];
    if (pe <= static_cast<uint64_t>(groesse.QuadPart) - sizeof kopf && Lesen(f, pe, kopf, sizeof kopf)) {
      const uint16_t maschine = static_cast<uint16_t>(kopf[4] | kopf[5] << 8);
      const uint16_t magie = static_cast<uint16_t>(kopf[24] | kopf[25] << 8);
      ok = std::memcmp(kopf, "PE\0\0", 4) == 0 && maschine == IMAGE_FILE_MACHINE_AMD64 &&
           magie == IMAGE_NT_OPTIONAL_HDR64_MAGIC;
    }
  }
  CloseHandle(f);
  return ok;
}
