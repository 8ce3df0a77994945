// Texts of the program's string table, addressed by number.
#include "Owl.h"

#include <cstring>

namespace {
constexpr int kSharedSize = 4098;
char g_shared[kSharedSize + 1];
}  // namespace

char* ResText(UINT id) {
  return LoadStringA(ProgrammInstanz(), id, g_shared, kSharedSize) > 0 ? g_shared : nullptr;
}

char* ResTextDirekt(UINT id) { return ResText(id); }

char* ResTextNeu(UINT id) {
  char local[kSharedSize];
  int n = LoadStringA(ProgrammInstanz(), id, local, kSharedSize);
  return n > 0 ? StrNeu(local) : nullptr;
}

bool ResTextHolen(UINT id, char* buffer, int max) {
  if (!buffer || max < 0) return false;
  if (LoadStringA(ProgrammInstanz(), id, buffer, max + 1) > 0) return true;
  buffer[0] = 0;
  return false;
}

bool ResTextLaden(char* buffer, int bufferLength, UINT id) {
  if (!buffer || bufferLength <= 0) return false;
  buffer[0] = 0;
  return LoadStringA(ProgrammInstanz(), id, buffer, bufferLength) > 0;
}

bool ResTextVorhanden(char* buffer, int bufferLength, UINT id) { return ResTextLaden(buffer, bufferLength, id); }

char* ResTextInPuffer(char* buffer, int bufferLength, UINT id) {
  return ResTextLaden(buffer, bufferLength, id) ? buffer : nullptr;
}
