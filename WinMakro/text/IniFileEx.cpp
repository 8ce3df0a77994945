// A font description kept as a group of keys named after the font, in the order readers expect.
#include "IniFile.h"

#include <cstring>

namespace winmakro_inifileex {

enum class FontField { CharSet, ClipPrecision, Escapement, FaceName, Height, Italic, Orientation,
                       OutPrecision, PitchAndFamily, Quality, StrikeOut, Underline, Weight, Width };

struct FontKey {
    const char* suffix;
    FontField field;
};

const FontKey kFontKeys[] = {
    {".lfCharSet", FontField::CharSet},       {".lfClipPrecision", FontField::ClipPrecision},
    {".lfEscapement", FontField::Escapement}, {".lfFaceName", FontField::FaceName},
    {".lfHeight", FontField::Height},         {".lfItalic", FontField::Italic},
    {".lfOrientation", FontField::Orientation}, {".lfOutPrecision", FontField::OutPrecision},
    {".lfPitchAndFamily", FontField::PitchAndFamily}, {".lfQuality", FontField::Quality},
    {".lfStrikeOut", FontField::StrikeOut},   {".lfUnderline", FontField::Underline},
    {".lfWeight", FontField::Weight},         {".lfWidth", FontField::Width},
};

// The numeric fields of the record; the face name is handled apart.
LONG* LongField(LOGFONTA& f, FontField field) {
    switch (field) {
    case FontField::Escapement: return &f.lfEscapement;
    case FontField::Height: return &f.lfHeight;
    case FontField::Orientation: return &f.lfOrientation;
    case FontField::Weight: return &f.lfWeight;
    case FontField::Width: return &f.lfWidth;
    default: return nullptr;
    }
}

BYTE* ByteField(LOGFONTA& f, FontField field) {
    switch (field) {
    case FontField::CharSet: return &f.lfCharSet;
    case FontField::ClipPrecision: return &f.lfClipPrecision;
    case FontField::Italic: return &f.lfItalic;
    case FontField::OutPrecision: return &f.lfOutPrecision;
    case FontField::PitchAndFamily: return &f.lfPitchAndFamily;
    case FontField::Quality: return &f.lfQuality;
    case FontField::StrikeOut: return &f.lfStrikeOut;
    case FontField::Underline: return &f.lfUnderline;
    default: return nullptr;
    }
}

}  // namespace winmakro_inifileex

bool CIniFileEx::GetLogFont(const CString& section, const CString& fontName, LOGFONTA& font) {
    using namespace winmakro_inifileex;
    std::memset(&font, 0, sizeof(font));
    font.lfHeight = 10;
    std::strcpy(font.lfFaceName, "Arial");
    bool all = true;
    for (const FontKey& k : kFontKeys) {
        CString key = fontName + k.suffix;
        if (k.field == FontField::FaceName) {
            CString face;
            if (GetString(section, key, face)) {
                std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
                std::strncpy(font.lfFaceName, face, sizeof(font.lfFaceName) - 1);
            } else {
                all = false;
            }
            continue;
        }
        long value = 0;
        if (!GetLong(section, key, value)) {
            all = false;
            continue;
        }
        if (LONG* l = LongField(font, k.field)) *l = value;
        if (BYTE* b = ByteField(font, k.field)) *b = static_cast<BYTE>(value & 0xFF);
    }
    return all;
}

bool CIniFileEx::SetLogFont(const CString& section, const CString& fontName, const LOGFONTA& font) {
    using namespace winmakro_inifileex;
    LOGFONTA f = font;
    for (const FontKey& k : kFontKeys) {
        CString key = fontName + k.suffix;
        if (k.field == FontField::FaceName) {
            // The record's name need not be terminated: at most 31 characters are taken.
            SetString(section, key, CString(f.lfFaceName, static_cast<int>(strnlen(f.lfFaceName, LF_FACESIZE - 1))));
        } else if (LONG* l = LongField(f, k.field)) {
            SetLong(section, key, *l);
        } else if (BYTE* b = ByteField(f, k.field)) {
            SetLong(section, key, static_cast<long>(*b));
        }
    }
    return true;
}
