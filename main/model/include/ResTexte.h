// Texts of the program's string table, addressed by number (the program instance's resources).
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t ResTextPufferGroesse = 4098;

// Loads into one shared buffer and answers it, nil when the id has no text; the next call
// overwrites the buffer, so callers copy what they keep.
const char* ResText(int32_t id);
// Loads into the caller's buffer; true when a text was found (the buffer is then terminated).
bool ResTextLaden(char* puffer, int32_t pufferLaenge, int32_t id);
bool ResTextVorhanden(char* puffer, int32_t pufferLaenge, int32_t id);
// A new owned copy (free with StrFreigeben); nil when there is no text or it is empty.
char* ResTextNeu(int32_t id);
