// The window library's further forms of reading the string table, on the model's resource texts.
#include "Owl.h"

const char* ResTextDirekt(int32_t id) { return ResText(id); }

bool ResTextHolen(int32_t id, char* buffer, int32_t max) {
  if (!buffer || max < 0) return false;
  return ResTextLaden(buffer, max + 1, id);
}

char* ResTextInPuffer(char* buffer, int32_t bufferLength, int32_t id) {
  return ResTextLaden(buffer, bufferLength, id) ? buffer : nullptr;
}
