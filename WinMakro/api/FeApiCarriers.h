// The carriers of a window definition text besides the text file: the in-memory buffer (lines
// each followed by a separator byte) and the compressed file (one zlib stream of the text with
// lines ended by CR).
#pragma once
#include <string>

#include "IniFile.h"

namespace winmakro_carriers {

// Splits count bytes into lines at the separator: LF and zero bytes are skipped, text after the
// last separator is not used. The lines go to the text as they are (no trimming).
void SplitBufferLines(long count, const char* bytes, int separator, CIniFile& text);

// The lines of the text, each followed by "#". A line holding "#" cannot travel this way: false.
bool JoinBufferLines(const CIniFile& text, std::string& bytes);

// Reads the whole file and inflates it whole. False when the file cannot be read or the stream
// is not a complete, valid zlib stream; out is then empty.
bool InflateFile(const char* fileName, std::string& out);

// The 1-based line number and text of an error, for messages that name the line.
std::string LineReference(long lineIndex, const CString& line);

}  // namespace winmakro_carriers
