// Texture loaders: picture files, pictures inside 3D object files and catalogue items.
#include "Textur.h"

#include <cstring>
#include <string>
#include <vector>

#include "Texturmanager.h"
#include "VirtuelleDatei.h"
#include "kvimagelib.h"
#include "kvpicture.h"
#include "kvtexture.h"

namespace texturlader_intern {

tTexturAussenwelt gWelt;

// Real-world extents of a picture: both or none, each held to what a surface can carry.
void ExtentsBegrenzen(float& breite, float& hoehe) {
    if (breite == 0 || hoehe == 0) {
        breite = hoehe = 0;
        return;
    }
    auto halten = [](float w) { return w < 0.01f ? 0.01f : w > 100.0f ? 100.0f : w; };
    breite = halten(breite);
    hoehe = halten(hoehe);
}

// The file name without its folder, and without its extension.
std::string OhneErweiterung(const char* pfad) {
    std::string name = DateinameTeil(pfad);
    const size_t punkt = name.find_last_of('.');
    return punkt == std::string::npos ? name : name.substr(0, punkt);
}

bool DateiinfoHolen(const char* datei, BY_HANDLE_FILE_INFORMATION& info) {
    if (StrIstLeer(datei)) return false;
    HANDLE h = CreateFileA(datei, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const bool ok = GetFileInformationByHandle(h, &info) != 0;
    CloseHandle(h);
    return ok;
}

bool GleicheZeit(const FILETIME& a, const FILETIME& b) {
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

bool GUIDGesetzt(const GUID& g) {
    static const GUID kLeer{};
    return std::memcmp(&g, &kLeer, sizeof g) != 0;
}

}  // namespace texturlader_intern

void TexturAussenweltSetzen(const tTexturAussenwelt& welt) { texturlader_intern::gWelt = welt; }
const tTexturAussenwelt& TexturAussenwelt() { return texturlader_intern::gWelt; }

bool TexturDateiLaden(const char* datei, bool mipMaps, bool laden, kvtextyp*& handle, float& hoehe, float& breite,
                      uint32_t& bytes) {
    (void)mipMaps;   // the engine makes its levels for every texture it loads
    handle = nullptr;
    bytes = 0;
    if (!laden) return DateiLesbar(datei);
    HCURSOR vorher = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    float w = 0, h = 0;
    uint32_t groesse = 0;
    kvtextyp* t = nullptr;
    const bool ok = !StrIstLeer(datei) && kvLoadTex(datei, 0, &t, &w, &h, &groesse) && t;
    SetCursor(vorher);
    if (!ok) return false;
    texturlader_intern::ExtentsBegrenzen(w, h);
    handle = t;
    breite = w;
    hoehe = h;
    bytes = groesse;
    return true;
}

// ---- the base ----------------------------------------------------------------------------------

tTexturLader* tTexturLader::AusDatei(const char* dateiname, const char* listenname) {
    return new tTexturLaderDatei(dateiname, listenname);
}

tTexturLader* tTexturLader::AusDateiEX(const char* dateiname, const char* listenname, bool mipMaps, kvtextyp* handle,
                                       float breite, float hoehe, uint32_t bytes) {
    auto* l = new tTexturLaderDatei(dateiname, listenname);
    l->dasTEXHandle = handle;
    l->dieTexturbreite = breite;
    l->dieTexturHoehe = hoehe;
    l->derbelegteSpeicher = bytes;
    l->MipMaps = mipMaps;
    return l;
}

tTexturLader* tTexturLader::AusDatenbank(const uint8_t (&dbid)[16], const GUID* guid) {
    return new tTexturLaderODBC(dbid, guid);
}

tTexturLaderImpl::tTexturLaderImpl(const char* dateiname, const char* logischerName, const char* listenname)
    : derDateiname(StrKopieOderNil(dateiname)), derLogischeName(StrKopieOderNil(logischerName)) {
    ListennameSetzen(listenname);
    if (!StrIstLeer(dateiname)) derKurzname = StrKopieOderNil(DateinameTeil(dateiname));
}

tTexturLaderImpl::~tTexturLaderImpl() {
    if (dasTEXHandle) kvDelTex(&dasTEXHandle);
    for (char** t : {&derDateiname, &derLogischeName, &derListboxname, &derKurzname, &dieBeobachteteDatei})
        StrFreigeben(*t);
}

bool tTexturLaderImpl::HoleDBID(uint8_t (&dbid)[16], GUID& guid) {
    std::memset(dbid, 0, sizeof dbid);
    guid = GUID{};
    return false;
}

void tTexturLaderImpl::ListennameSetzen(const char* name) {
    StrFreigeben(derListboxname);
    derListboxname = !StrIstLeer(name) ? StrKopieOderNil(name)
                                       : StrKopieOderNil(texturlader_intern::OhneErweiterung(derDateiname).c_str());
}

void tTexturLaderImpl::LogischenNamenSetzen(const char* name) {
    char* neu = StrKopieOderNil(name);
    StrFreigeben(derLogischeName);
    derLogischeName = neu;
}

kvtextyp* tTexturLaderImpl::HandleAbgeben() {
    kvtextyp* h = dasTEXHandle;
    dasTEXHandle = nullptr;
    return h;
}

void tTexturLaderImpl::EngineInfoSetzen(const char* datei) {
    // The engine keeps the names with its texture (the loader's address marks the owner).
    if (dasTEXHandle)
        kvSetTexInfo2(dasTEXHandle, datei, derLogischeName,
                      static_cast<int32_t>(reinterpret_cast<intptr_t>(this) & 0x7FFFFFFF));
}

// ---- files -------------------------------------------------------------------------------------

tTexturLaderDatei::tTexturLaderDatei(const char* dateiname, const char* listenname)
    : tTexturLaderImpl(dateiname, dateiname, listenname) {
    dieBeobachteteDatei = StrKopieOderNil(dateiname);
}

bool tTexturLaderDatei::HoleDBID(uint8_t (&dbid)[16], GUID& guid) { return tTexturLaderImpl::HoleDBID(dbid, guid); }

void tTexturLaderDatei::DateiInfoLesen() {
    dieDateiInfo.Gueltig = texturlader_intern::DateiinfoHolen(dieBeobachteteDatei, dieDateiInfo.Info);
    dieDateiInfo.Zeitpunkt = GetTickCount();
}

bool tTexturLaderDatei::BildLaden(bool mipMaps, bool laden) {
    kvtextyp* h = nullptr;
    float hoehe = 0, breite = 0;
    uint32_t bytes = 0;
    if (!TexturDateiLaden(derDateiname, mipMaps, laden, h, hoehe, breite, bytes)) return false;
    if (dasTEXHandle) kvDelTex(&dasTEXHandle);
    dasTEXHandle = h;
    dieTexturHoehe = hoehe;
    dieTexturbreite = breite;
    derbelegteSpeicher = bytes;
    return true;
}

bool tTexturLaderDatei::LoadTex(bool mipMaps, bool laden) {
    if (!dasTEXHandle && !BildLaden(mipMaps, laden)) return false;
    DateiInfoLesen();
    EngineInfoSetzen(derDateiname);
    MipMaps = mipMaps;
    return true;
}

bool tTexturLaderDatei::EvtlneuLaden() {
    if (!dieDateiInfo.Gueltig || dieDateiInfo.Zeitpunkt >= GetTickCount()) return false;
    BY_HANDLE_FILE_INFORMATION jetzt{};
    if (!texturlader_intern::DateiinfoHolen(dieBeobachteteDatei, jetzt)) return false;
    const BY_HANDLE_FILE_INFORMATION& alt = dieDateiInfo.Info;
    using texturlader_intern::GleicheZeit;
    if (GleicheZeit(alt.ftCreationTime, jetzt.ftCreationTime) && GleicheZeit(alt.ftLastWriteTime, jetzt.ftLastWriteTime) &&
        alt.nFileSizeLow == jetzt.nFileSizeLow && alt.nFileSizeHigh == jetzt.nFileSizeHigh)
        return false;
    if (!BildLaden(MipMaps, true)) return false;
    DateiInfoLesen();
    EngineInfoSetzen(derDateiname);
    const tTexturAussenwelt& w = TexturAussenwelt();
    if (w.ExplorerAbmelden) w.ExplorerAbmelden(derDateiname);
    if (w.ExplorerAnmelden) w.ExplorerAnmelden(derDateiname);
    return true;
}

// ---- pictures inside object files -------------------------------------------------------------

namespace texturlader_intern {

std::string ZV3Listenname(const char* texturname) {
    char puffer[523] = {};
    if (tkvTexturManager* m = derTexturManager()) m->TexturpfadEinsetzenInPuffer(texturname, puffer, 522);
    return puffer[0] ? OhneErweiterung(puffer) : std::string(StrOderLeer(texturname));
}

std::string ZV3Dateiname(const char* objektdatei, const char* texturname) {
    return std::string(StrOderLeer(objektdatei)) + "," + StrOderLeer(texturname);
}

}  // namespace texturlader_intern

tTexturLaderZV3::tTexturLaderZV3(const char* objektdatei, uint32_t bytes, float hoehe, float breite, kvtextyp* handle,
                                 bool mipMaps, const char* texturname)
    : tTexturLaderDatei(texturlader_intern::ZV3Dateiname(objektdatei, texturname).c_str(),
                        texturlader_intern::ZV3Listenname(texturname).c_str()) {
    if (!handle) throw tTexturFehler{};
    LogischenNamenSetzen(texturname);
    StrFreigeben(dieBeobachteteDatei);
    dieBeobachteteDatei = StrKopieOderNil(objektdatei);
    dasTEXHandle = handle;
    derbelegteSpeicher = bytes;
    dieTexturHoehe = hoehe;
    dieTexturbreite = breite;
    MipMaps = mipMaps;
    DateiInfoLesen();
}

// ---- catalogue items ----------------------------------------------------------------------------

tTexturLaderODBC::tTexturLaderODBC(const uint8_t (&dbid)[16], const GUID* guid) : tTexturLaderImpl(nullptr, nullptr, nullptr) {
    std::memcpy(dieDBID, dbid, sizeof dieDBID);
    if (guid) GefragteGUID = *guid;
    LogischenNamenAusReferenz(GefragteGUID);
}

void tTexturLaderODBC::LogischenNamenAusReferenz(const GUID& guid) {
    const tTexturAussenwelt& w = TexturAussenwelt();
    if (!w.ReferenzAlsText) return;
    char text[96] = {};
    w.ReferenzAlsText(dieDBID, guid, text);
    LogischenNamenSetzen(text);
}

bool tTexturLaderODBC::HoleDBID(uint8_t (&dbid)[16], GUID& guid) {
    std::memcpy(dbid, dieDBID, sizeof dbid);
    guid = GemeldeteGUID;
    return true;
}

void tTexturLaderODBC::LoescheDBIDUserData() { std::memset(dieDBID + 12, 0, 4); }

bool tTexturLaderODBC::InfoLesen() {
    const tTexturAussenwelt& w = TexturAussenwelt();
    tKatalogTexturinfo info;
    if (!w.Info || !w.Info(dieDBID, info) || !texturlader_intern::GUIDGesetzt(info.Gemeldet)) return false;
    info.Name[sizeof info.Name - 1] = 0;
    dieInfo = info;
    GemeldeteGUID = info.Gemeldet;
    ListennameSetzen(info.Name);
    LogischenNamenAusReferenz(GemeldeteGUID);
    return true;
}

bool tTexturLaderODBC::IDBestaetigen() {
    if (!InfoLesen()) return false;
    return !texturlader_intern::GUIDGesetzt(GefragteGUID) ||
           std::memcmp(&GefragteGUID, &GemeldeteGUID, sizeof(GUID)) == 0;
}

bool tTexturLaderODBC::LoadTex(bool mipMaps, bool) {
    if (dasTEXHandle) return true;
    if (!InfoLesen()) return false;
    const tTexturAussenwelt& w = TexturAussenwelt();
    std::vector<uint8_t> daten;
    if (dieInfo.Datengroesse >= 1) {
        try {
            daten.assign(static_cast<size_t>(dieInfo.Datengroesse), 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        if (!w.Daten || !w.Daten(dieDBID, daten.data(), dieInfo.Datengroesse)) return false;
    }
    kvtextyp* h = nullptr;
    if (dieInfo.Speicherart == 0) {
        float breite = 0, hoehe = 0;   // the catalogue's extents count, not the picture's
        uint32_t bytes = 0;
        if (daten.empty() || !kvLoadTexFromMem(daten.data(), static_cast<uint32_t>(daten.size()), mipMaps ? 1 : 0, &h,
                                               &breite, &hoehe, &bytes) || !h)
            return false;
        derbelegteSpeicher = bytes;
    } else {
        const float farbe[3] = {(dieInfo.Farbwert & 0xFF) / 255.0f, ((dieInfo.Farbwert >> 8) & 0xFF) / 255.0f,
                                ((dieInfo.Farbwert >> 16) & 0xFF) / 255.0f};
        if (!kvColBLOBtoTex(farbe, daten.empty() ? nullptr : daten.data(), static_cast<uint32_t>(daten.size()), &h) || !h)
            return false;
        derbelegteSpeicher = static_cast<uint32_t>(dieInfo.Datengroesse < 1 ? 1 : dieInfo.Datengroesse);
    }
    dasTEXHandle = h;
    dieTexturbreite = dieInfo.Breite;
    dieTexturHoehe = dieInfo.Hoehe;
    MipMaps = mipMaps;
    EngineInfoSetzen(nullptr);
    return true;
}
