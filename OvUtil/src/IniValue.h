// Reading one ini value while telling a missing key from a value that is literally the
// missing-key marker.
#pragma once
#include <string>

// True with the value when the key is present (even when its text is "_TheDefault_").
bool ReadIniValue(const char* file, const char* section, const char* key, std::string& value);
