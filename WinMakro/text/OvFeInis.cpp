// Drawing settings of window drawings and their material lists.
#include "OvFeInis.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace winmakro_feinis {

// Up to three comma-separated numbers; components not listed are 0. False when the key is missing.
bool ReadColour(CIniFile& ini, const CString& section, const char* key, float out[3]) {
    double v[3];
    if (!ini.GetDoubles(section, key, 3, v)) return false;
    for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(v[i]);
    return true;
}

float Clamp255(float v) {
    if (v < 0.000001f) return 0.0f;
    if (v > 254.999999f) return 255.0f;
    return std::trunc(v);
}

CString SectionName(const CString& prefix, long n) {
    CString name;
    name.Format("%s%d", static_cast<const char*>(prefix), static_cast<int>(n));
    return name;
}

COLORREF Colour(const COvMatEntry& e) {
    auto byte = [](float v) { return static_cast<unsigned>(static_cast<long>(v)) & 0xFFu; };
    return RGB(byte(e.rgb2d[0]), byte(e.rgb2d[1]), byte(e.rgb2d[2]));
}

// The five lengths that a file gives in tenths unless it says pixels.
struct ScaledLength {
    const char* key;
    double COvFeInis::*field;
};
const ScaledLength kScaled[] = {{"Texthoehe", &COvFeInis::m_dTexthoehe},
                                {"Textbreite", &COvFeInis::m_dTextbreite},
                                {"Hilfslinienlaenge", &COvFeInis::m_dHilfslinienlaenge},
                                {"Pfeillaenge", &COvFeInis::m_dPfeillaenge},
                                {"Pfeilbreite", &COvFeInis::m_dPfeilbreite}};

struct Pen {
    const char* key;
    float COvFeInis::*field;
};
const Pen kPens[] = {{"Rahmen", &COvFeInis::m_fStiftRahmen},
                     {"Oeffnungssymbole", &COvFeInis::m_fStiftOeffnungssymbole},
                     {"Sprossen", &COvFeInis::m_fStiftSprossen},
                     {"Maszlinien", &COvFeInis::m_fStiftMaszlinien},
                     {"Beschlaege", &COvFeInis::m_fStiftBeschlaege},
                     {"Oeffnungen", &COvFeInis::m_fStiftOeffnungen},
                     {"Objekte", &COvFeInis::m_fStiftObjekte}};

}  // namespace winmakro_feinis

bool COvMatEntry::operator==(const COvMatEntry& o) const {
    return std::memcmp(&mat, &o.mat, sizeof(COvMatTyp)) == 0 && std::fabs(xSkale - o.xSkale) <= 0.0001 &&
           std::fabs(ySkale - o.ySkale) <= 0.0001 && textureId == o.textureId &&
           textureName.CompareNoCase(o.textureName) == 0;
}

COvMatEntry* COvMatList::GetEntryPtr(long index) {
    if (index < 0 || index >= GetCnt()) return nullptr;
    return &m_entries[static_cast<size_t>(index)];
}

COvMatTyp* COvMatList::GetMatPtr(long index) {
    COvMatEntry* e = GetEntryPtr(index);
    return e ? &e->mat : nullptr;
}

const char* COvMatList::GetTextureName(long index) {
    COvMatEntry* e = GetEntryPtr(index);
    return e ? static_cast<const char*>(e->textureName) : nullptr;
}

COLORREF COvMatList::GetColor2d(long index) {
    COvMatEntry* e = GetEntryPtr(index);
    return e ? winmakro_feinis::Colour(*e) : 0;
}

double COvMatList::dGetXSkale(long index) {
    COvMatEntry* e = GetEntryPtr(index);
    return e ? e->xSkale : 1.0;
}

double COvMatList::dGetYSkale(long index) {
    COvMatEntry* e = GetEntryPtr(index);
    return e ? e->ySkale : 1.0;
}

void COvMatList::SetTextureID(long index, int32_t id) {
    if (COvMatEntry* e = GetEntryPtr(index)) e->textureId = id;
}

long COvMatList::Add(const COvMatEntry* entry) {
    m_entries.push_back(entry ? *entry : COvMatEntry());
    return GetCnt() - 1;
}

long COvMatList::AddNoCompared(const COvMatEntry* entry) {
    COvMatEntry wanted = entry ? *entry : COvMatEntry();
    for (long i = 0; i < GetCnt(); ++i) {
        if (m_entries[static_cast<size_t>(i)] == wanted) return i;
    }
    return Add(&wanted);
}

void COvMatList::Delete() {
    m_entries.clear();
    m_lTag = -1;
}

bool COvMatList::LoadFromIniFile(CIniFile& ini, const CString& prefix) {
    bool any = false;
    for (long n = 1;; ++n) {
        COvMatEntry entry;
        if (!LoadFromIniFile(ini, prefix, n, entry)) break;
        Add(&entry);
        any = true;
    }
    return any;
}

bool COvMatList::LoadFromIniFile(CIniFile& ini, const CString& prefix, long n, COvMatEntry& e) {
    using namespace winmakro_feinis;
    CString section = SectionName(prefix, n);
    if (ini.FindSection(section) < 0) return false;
    ini.GetString(section, "Name", e.name);
    float rgb[3];
    if (ReadColour(ini, section, "RGB2d", rgb)) {
        for (int i = 0; i < 3; ++i) e.rgb2d[i] = Clamp255(rgb[i]);
    }
    ini.GetFloat(section, "kdiffus", e.mat.kDiffus);
    ini.GetFloat(section, "kambient", e.mat.kAmbient);
    ini.GetFloat(section, "kspiegel", e.mat.kSpiegel);
    ini.GetFloat(section, "alpha", e.mat.alpha);
    ini.GetFloat(section, "Oe", e.mat.oe);
    if (ReadColour(ini, section, "RGBDiffus", rgb)) e.mat.diffus = {rgb[0], rgb[1], rgb[2]};
    if (ReadColour(ini, section, "RGBSpiegel", rgb)) e.mat.spiegel = {rgb[0], rgb[1], rgb[2]};
    CString texture;
    if (ini.GetString(section, "Textur", texture) && texture.GetLength() > 4) {
        e.mat.bits = 1;
        int arrow = texture.Find('>');
        e.textureName = arrow >= 0 ? texture.Mid(arrow + 1) : texture;
    }
    ini.GetDouble(section, "X-Skalierung", e.xSkale);
    ini.GetDouble(section, "Y-Skalierung", e.ySkale);
    long twoSided = 0;
    ini.GetLong(section, "Beidseitig", twoSided);
    if (twoSided == 1) e.mat.bits |= 16;
    return true;
}

COLORREF COvMatList::GetColor2d(long n, CIniFile ini, CString prefix) {
    if (m_entries.empty()) Add(nullptr);
    for (const COvMatEntry& e : m_entries) {
        if (e.textureId == n) return winmakro_feinis::Colour(e);
    }
    COvMatEntry entry;
    if (!LoadFromIniFile(ini, prefix, n, entry)) return 0;
    entry.textureId = static_cast<int32_t>(n);
    Add(&entry);
    return winmakro_feinis::Colour(entry);
}

bool COvFeInis::ReadGenerelles(CIniFile& ini) {
    using namespace winmakro_feinis;
    ini.GetBool("Vermaszung", "Angaben in Pixel", m_bAngabenInPixel);
    ini.GetDouble("Vermaszung", "MaszlinienAbstandsFaktor", m_dMaszlinienAbstandsFaktor);
    bool present[5] = {};
    for (int i = 0; i < 5; ++i) {
        present[i] = ini.GetDouble("Vermaszung", kScaled[i].key, this->*kScaled[i].field) != 0;
        if (i == 1) {
            long minPixel = m_lMinTextpixel;
            if (ini.GetLong("Vermaszung", "minTextpixel", minPixel)) m_lMinTextpixel = static_cast<int32_t>(minPixel);
        }
    }
    if (!m_bAngabenInPixel) {
        for (int i = 0; i < 5; ++i) {
            if (present[i]) this->*kScaled[i].field *= 0.1;
        }
    }
    for (const Pen& p : kPens) ini.GetFloat("Stiftbreiten", p.key, this->*p.field);
    return true;
}

bool COvFeInis::ReadGenerelles(const CString& path) {
    CIniFile ini;
    if (!ini.Read(path)) return false;
    return ReadGenerelles(ini);
}

bool COvFeInis::SaveGenerelles(CIniFile& ini) {
    using namespace winmakro_feinis;
    const double scale = m_bAngabenInPixel ? 1.0 : 10.0;
    ini.SetBool("Vermaszung", "Angaben in Pixel", m_bAngabenInPixel);
    ini.SetDouble("Vermaszung", "MaszlinienAbstandsFaktor", m_dMaszlinienAbstandsFaktor);
    ini.SetDouble("Vermaszung", "Texthoehe", m_dTexthoehe * scale);
    ini.SetDouble("Vermaszung", "Textbreite", m_dTextbreite * scale);
    ini.SetLong("Vermaszung", "minTextpixel", m_lMinTextpixel);
    for (int i = 2; i < 5; ++i) ini.SetDouble("Vermaszung", kScaled[i].key, this->*kScaled[i].field * scale);
    for (const Pen& p : kPens) ini.SetFloat("Stiftbreiten", p.key, this->*p.field);
    return true;
}

bool COvFeInis::ReadMaterialIniFile(const CString& path) { return m_MaterialIni.Read(path) != 0; }

bool COvFeInis::ReadMaterials(const CString& path) {
    CIniFile ini;
    if (!ini.Read(path)) return false;
    m_VermaszungMaterialien.LoadFromIniFile(ini, "Vermaszung");
    m_OeffnungssymbolMaterialien.LoadFromIniFile(ini, "Oeffnungssymbol");
    m_BauteilMaterialien.LoadFromIniFile(ini, "Bauteil");
    return true;
}
