// Owned copies that keep the empty text.
#include "Textkopie.h"

#include <cstring>

char* StrNeu(const char* text) {
    if (!text) return nullptr;
    const size_t n = std::strlen(text);
    char* kopie = new char[n + 1];
    std::memcpy(kopie, text, n + 1);
    return kopie;
}
