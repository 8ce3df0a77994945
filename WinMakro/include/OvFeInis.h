// Settings of 2D window drawings (dimension text and arrow sizes, pen widths per layer) and the
// material lists for dimensioning, opening symbols and members read from a material file. The
// window drawing programs make one holder per view and read from it.
#pragma once
#include <cstdint>
#include <vector>
#include <windows.h>

#include "IniFile.h"
#include "WinMakroExport.h"

struct COLOR_RGB {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
};

// The 3D material values, field for field as the engine's material record.
struct COvMatTyp {
    COLOR_RGB diffus;
    COLOR_RGB spiegel;
    float alpha = 0.0f;
    float kAmbient = 0.5f;
    float kDiffus = 0.4f;
    float kSpiegel = 1.0f;
    float oe = 3.0f;
    float abgeleitet[3] = {0, 0, 0};
    uint32_t reserviert = 0;
    int32_t bits = 0;  // 1 textured, 16 two-sided
};
static_assert(sizeof(COvMatTyp) == 64, "material values are sixteen 4-byte fields, no padding");

class WINMAKRO_API COvMatEntry {
public:
    COvMatEntry() = default;
    COvMatEntry(const COvMatEntry&) = default;
    COvMatEntry& operator=(const COvMatEntry&) = default;
    virtual ~COvMatEntry() = default;
    // Material values byte for byte, scales within 0.0001, texture id, texture name without case.
    bool operator==(const COvMatEntry& other) const;

    COvMatTyp mat;
    float rgb2d[3] = {0, 0, 0};
    CString name;
    CString textureName;
    int32_t textureId = -1;
    double xSkale = 1.0;
    double ySkale = 1.0;
};

class WINMAKRO_API COvMatList {
public:
    COvMatList() = default;
    COvMatList(const COvMatList&) = default;
    COvMatList& operator=(const COvMatList&) = default;
    virtual ~COvMatList() = default;

    long GetCnt() const { return static_cast<long>(m_entries.size()); }
    COvMatEntry* GetEntryPtr(long index);
    COvMatTyp* GetMatPtr(long index);
    const char* GetTextureName(long index);
    COLORREF GetColor2d(long index);
    double dGetXSkale(long index);
    double dGetYSkale(long index);
    void SetTextureID(long index, int32_t id);
    long Add(const COvMatEntry* entry);
    long AddNoCompared(const COvMatEntry* entry);
    void Delete();
    // Sections prefix1, prefix2, ... up to the first missing one; true when any was read.
    bool LoadFromIniFile(CIniFile& ini, const CString& prefix);
    bool LoadFromIniFile(CIniFile& ini, const CString& prefix, long n, COvMatEntry& entry);
    // Colour of material n, read once from its section and then kept (texture id = n).
    COLORREF GetColor2d(long n, CIniFile ini, CString prefix);

    int32_t m_lTag = -1;

private:
    std::vector<COvMatEntry> m_entries;
};

class WINMAKRO_API COvFeInis {
public:
    COvFeInis() = default;
    virtual ~COvFeInis() = default;

    bool ReadGenerelles(CIniFile& ini);
    bool ReadGenerelles(const CString& path);
    bool SaveGenerelles(CIniFile& ini);
    bool ReadMaterialIniFile(const CString& path);
    bool ReadMaterials(const CString& path);

    COvMatList m_BauteilMaterialien;
    COvMatList m_OeffnungssymbolMaterialien;
    CIniFile m_MaterialIni;
    COvMatList m_VermaszungMaterialien;

    bool m_bAngabenInPixel = false;
    double m_dTexthoehe = 10.0;
    double m_dTextbreite = 6.0;
    int32_t m_lMinTextpixel = 10;
    double m_dHilfslinienlaenge = 16.0;
    double m_dPfeillaenge = 10.0;
    double m_dPfeilbreite = 5.0;
    double m_dMaszlinienAbstandsFaktor = 1.0;
    float m_fStiftRahmen = 1.0f;
    float m_fStiftOeffnungssymbole = 1.0f;
    float m_fStiftSprossen = 1.0f;
    float m_fStiftMaszlinien = 1.0f;
    float m_fStiftBeschlaege = 1.0f;
    float m_fStiftOeffnungen = 1.0f;
    float m_fStiftObjekte = 2.0f;
};
