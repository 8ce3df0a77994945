// The project file container: header, directory, identifiers, sub-directories, the writing
// frame and the pending message of saving and loading.
#include "Projektdatei.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Meldungen.h"
#include "ResTexte.h"

bool ProjektBeschaedigt = false;
bool ProjektdateiBeschaeftigt = false;
bool NebenSicherung = false;
bool VariantenSicherung = false;

namespace projektdatei_intern {

int32_t gFehlerID = -1;
int32_t gErsetzteFenster = 0;  // openings replaced by similar ones during the load
bool gErsetzteLeise = false;
std::string gFehlerText;

const char* const kEingebauteKennung = "Orvan - Projekt";

}  // namespace projektdatei_intern

// ---- header ---------------------------------------------------------------------------------------

void KopfKodieren(const ProjektDateiKopf& k, uint8_t* z) {
    std::memset(z, 0, kKopfGroesse);
    std::memcpy(z, k.Kennung, 16);
    FeldLSetzen(z, 16, static_cast<int32_t>(k.Version));
    FeldLSetzen(z, 20, static_cast<int32_t>(k.Dateilaenge));
    FeldLSetzen(z, 24, static_cast<int32_t>(k.Fortschritt));
    FeldLSetzen(z, 28, k.Eintraege);
    FeldLSetzen(z, 32, static_cast<int32_t>(k.VerzeichnisSumme));
    std::memcpy(z + 36, k.Versionstext, 64);
    z[99] = 0;
}

void KopfDekodieren(const uint8_t* q, ProjektDateiKopf& k) {
    std::memcpy(k.Kennung, q, 16);
    k.Version = static_cast<uint32_t>(FeldL(q, 16));
    k.Dateilaenge = static_cast<uint32_t>(FeldL(q, 20));
    k.Fortschritt = static_cast<uint32_t>(FeldL(q, 24));
    k.Eintraege = FeldL(q, 28);
    k.VerzeichnisSumme = static_cast<uint32_t>(FeldL(q, 32));
    std::memcpy(k.Versionstext, q + 36, 64);
    k.Versionstext[63] = 0;
}

double VersionsnummerAusText(const char* text) {
    if (!text) return 0;
    const size_t n = strnlen(text, 64);
    const size_t start = std::strstr(text, "Veldo") ? 14 : 8;
    if (n <= start) return 0;
    char teil[8] = {};
    std::strncpy(teil, text + start, 7);
    // The decimal routine stops at the first character that does not belong to the number.
    char* ende = nullptr;
    const double v = std::strtod(teil, &ende);
    return ende == teil ? 0 : v;
}

// ---- identifiers -------------------------------------------------------------------------------------

bool KennungenDekodieren(const uint8_t* d, int32_t groesse, std::vector<tKennungsObjekt>& liste) {
    liste.clear();
    int32_t pos = 0;
    bool standard = false;
    auto text = [&](std::string& ziel, size_t max) {
        const int32_t anfang = pos;
        while (pos < groesse && d[pos]) ++pos;
        if (pos >= groesse || static_cast<size_t>(pos - anfang) > max) return false;
        ziel.assign(reinterpret_cast<const char*>(d + anfang), static_cast<size_t>(pos - anfang));
        pos += 2;   // terminator and filler
        return pos <= groesse;
    };
    while (pos + 2 <= groesse) {
        tKennungsObjekt e;
        e.Typ = static_cast<uint16_t>(d[pos] | d[pos + 1] << 8);
        pos += 2;
        if (e.Typ == 0) break;
        if (!text(e.Kennung, 16) || !text(e.Text, 4096)) return false;
        // The first standard identifier wins; later ones are accepted as plain ones.
        if (e.Typ == 1 && standard) e.Typ = 3;
        if (e.Typ == 1) standard = true;
        liste.push_back(e);
    }
    return standard;
}

const std::vector<tKennungsObjekt>& Kennungen() {
    static std::vector<tKennungsObjekt> liste;
    static bool geladen = false;
    if (geladen) return liste;
    geladen = true;
    HRSRC r = FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(800));
    HGLOBAL h = r ? LoadResource(GetModuleHandleA(nullptr), r) : nullptr;
    const void* d = h ? LockResource(h) : nullptr;
    if (!d || !KennungenDekodieren(static_cast<const uint8_t*>(d), static_cast<int32_t>(SizeofResource(GetModuleHandleA(nullptr), r)), liste)) {
        liste.clear();
        liste.push_back({1, projektdatei_intern::kEingebauteKennung, ""});
    }
    return liste;
}

void StandardKennungHolen(uint8_t ziel[16]) {
    std::memset(ziel, 0, 16);
    for (const auto& e : Kennungen())
        if (e.Typ == 1) {
            std::memcpy(ziel, e.Kennung.data(), std::min<size_t>(16, e.Kennung.size()));
            return;
        }
}

bool DateikennungPruefen(const uint8_t kennung[16], const char* dateiname) {
    for (const auto& e : Kennungen()) {
        uint8_t soll[16] = {};
        std::memcpy(soll, e.Kennung.data(), std::min<size_t>(16, e.Kennung.size()));
        if (std::memcmp(soll, kennung, 16) == 0) return true;
    }
    FehlermeldungVormerken(17409, dateiname);
    return false;
}

// ---- pending message --------------------------------------------------------------------------------

void FehlermeldungVormerkenText(int32_t id, const std::string& text) {
    projektdatei_intern::gFehlerID = id;
    projektdatei_intern::gFehlerText = text;
}

void FehlermeldungVormerken(int32_t id, const char* dateiname) {
    char puffer[1024];
    std::snprintf(puffer, sizeof puffer, ResText(id), dateiname ? dateiname : "");
    FehlermeldungVormerkenText(id, puffer);
}

void FehlerZuruecksetzen() {
    projektdatei_intern::gFehlerID = -1;
    projektdatei_intern::gFehlerText.clear();
    ProjektBeschaedigt = false;
    BeschaedigtGefunden = false;
}

int32_t VorgemerkteFehlerID() { return projektdatei_intern::gFehlerID; }
const std::string& VorgemerkterFehlerText() { return projektdatei_intern::gFehlerText; }

void ErsetztesFensterZaehlen() { ++projektdatei_intern::gErsetzteFenster; }
int32_t ErsetzteFenster() { return projektdatei_intern::gErsetzteFenster; }

void MeldungenZuruecksetzen(bool leise) {
    FehlerZuruecksetzen();
    projektdatei_intern::gErsetzteFenster = 0;
    projektdatei_intern::gErsetzteLeise = leise;
}

void DefektMelden() {
    if (ProjektBeschaedigt) WarnungText(ResText(17544));
    ProjektBeschaedigt = false;
    const int32_t n = projektdatei_intern::gErsetzteFenster;
    if (n > 0 && !projektdatei_intern::gErsetzteLeise) WarnungText(ResText(n == 1 ? 17545 : 17546));
    projektdatei_intern::gErsetzteFenster = 0;
}

void FehlerMelden(bool autoSicherung) {
    if (projektdatei_intern::gFehlerID < 0) {
        DefektMelden();
    } else if (autoSicherung) {
        char puffer[1400];
        std::snprintf(puffer, sizeof puffer, ResText(17547), projektdatei_intern::gFehlerText.c_str());
        WarnungText(puffer);
    } else {
        std::string text = projektdatei_intern::gFehlerText;
        if (ProjektBeschaedigt) text += std::string("\n\n") + ResText(17544);
        WarnungText(text.c_str());
    }
    projektdatei_intern::gFehlerID = -1;
    projektdatei_intern::gFehlerText.clear();
    ProjektBeschaedigt = false;
}

// ---- chunk tables --------------------------------------------------------------------------------------

const std::vector<tFesterChunk>& FesteChunks() {
    static const std::vector<tFesterChunk> t = {
        {8, 0xC0000},   {1, 0x10000},   {2, 0x11000},   {3, 0x20000},   {4, 0x1F0000},  {11, 0x180000},
        {24, 0x10800},  {5, 0x1E0000},  {41, 0x1C0000}, {37, 0x8B0000}, {38, 0x8C0000}, {39, 0x8E0000},
        {40, 0x920000}, {16, 0x1D0000}, {15, 0x200000}, {31, 0x7F0000}, {34, 0x870000}, {35, 0x880000},
        {17, 0x230000}, {19, 0x260000}, {20, 0x270000}, {7, 0xA0000},   {9, 0xB0000},   {10, 0x2C0000},
        {12, 0x300000}, {22, 0x3C0000}, {30, 0x3E0000}, {25, 0x320000}, {26, 0x330000}, {27, 0x340000},
        {28, 0x370000}, {6, 0x380000},  {13, 0x39FFF6}, {0, 0x390001},  {21, 0x3B0000}};
    return t;
}

const std::vector<tGebaeudeChunk>& GebaeudeChunks() {
    // Writing order. LeerKopf: what the element kind's writer gives for a building without such
    // elements (12: the block {12, 0, 0}; 0: no chunk).
    static const std::vector<tGebaeudeChunk> t = {
        {0, 0x40000, 0},   {15, 0x1A0000, 12}, {16, 0x500000, 0}, {14, 0x290000, 12}, {10, 0x140000, 12},
        {4, 0x2E0000, 12}, {11, 0x170000, 12}, {5, 0x2F0000, 12}, {1, 0x110000, 12},  {39, 0x8D0000, 0},
        {13, 0x190000, 12}, {17, 0x2B0000, 0}, {18, 0x2D0000, 0}, {3, 0x150000, 12},  {41, 0x910000, 12},
        {42, 0x900000, 12}, {2, 0x100000, 12}, {37, 0x8A0000, 12}, {6, 0x160000, 12}, {7, 0x120000, 12},
        {8, 0x130000, 12}, {25, 0x35FFFE, 12}, {31, 0x810000, 12}, {34, 0x850000, 12}, {9, 0x280000, 12},
        {21, 0x60000, 0},  {33, 0x840000, 0},  {19, 0x1B0000, 0},  {20, 0x240000, 0},  {22, 0x80000, 0},
        {35, 0x860000, 0}, {40, 0x8F0000, 0},  {23, 0x2A0000, 0},  {27, 0x90000, 0},   {28, 0x600000, 0},
        {29, 0x700000, 0}, {24, 0x30000, 0},   {26, 0x250000, 0},  {30, 0x310000, 0}};
    return t;
}

const uint32_t kVorgabenIDs[kVorgabenEintraege] = {0x10000, 0x20000, 0x30000, 0x60000, 0x40000, 0x50000,
                                                    0x70000, 0x90000, 0,       0,       0,       0,
                                                    0xA0000, 0,       0xC0000, 0xD0000, 0xE0000};

// ---- frames -------------------------------------------------------------------------------------------

bool ProjektdateiSchreiben(tVirtuelleDatei& datei, int32_t nBauten, tChunkSchreiber schreiber, void* daten,
                           int32_t nMakro) {
    FehlermeldungVormerken(17536, datei.Bezeichnung());
    ChunkKontext k;
    k.Datei = &datei;
    k.MakroSlot = kFesteSlots + kGebaeudeSlots * nBauten;
    k.N = k.MakroSlot + std::max(nMakro, 0);
    k.MakroEnde = k.N;
    k.Verzeichnis.assign(static_cast<size_t>(k.N), ChunkEintrag{});
    if (!datei.Rewrite()) return false;
    bool ok = false;
    try {
        ProjektDateiKopf kopf;
        StandardKennungHolen(kopf.Kennung);
        // A program without the version text writes none rather than reading through nil.
        if (const char* version = ResText(4097)) std::strncpy(kopf.Versionstext, version, 63);
        std::vector<uint8_t> platz(kKopfGroesse + static_cast<size_t>(k.N) * kChunkEintragGroesse, 0);
        ok = datei.Write(platz.data(), static_cast<int32_t>(platz.size()));
        FortschrittZuruecksetzen();
        ok = ok && schreiber(k, daten);
        if (ok) {
            kopf.Fortschritt = static_cast<uint32_t>(FortschrittZaehler());
            kopf.Dateilaenge = static_cast<uint32_t>(datei.Laenge());
            kopf.Eintraege = k.N;
            kopf.VerzeichnisSumme = static_cast<uint32_t>(ChunkverzeichnisSumme(k.Verzeichnis.data(), k.N));
            KopfKodieren(kopf, platz.data());
            ChunkverzeichnisKodieren(k.Verzeichnis.data(), k.N, platz.data() + kKopfGroesse);
            ok = datei.Seek(0, 0) == 0 && datei.Write(platz.data(), static_cast<int32_t>(platz.size()));
            if (ok) FehlerZuruecksetzen();
        }
    } catch (...) {
        ok = false;
    }
    datei.Close();
    return ok;
}

bool ProjektdateiKopfLesen(tVirtuelleDatei& datei, ProjektDateiKopf& kopf, ChunkKontext& k) {
    const char* name = datei.Bezeichnung();
    k.Datei = &datei;
    uint8_t roh[kKopfGroesse];
    FehlermeldungVormerken(17409, name);
    if (datei.Laenge() < kKopfGroesse || datei.Seek(0, 0) != 0 || !datei.Read(roh, kKopfGroesse)) return false;
    KopfDekodieren(roh, kopf);
    if (!DateikennungPruefen(kopf.Kennung, name)) return false;
    const int32_t real = datei.Laenge();
    {
        char puffer[1024];
        std::snprintf(puffer, sizeof puffer, ResText(17410), name, static_cast<int>(real),
                      static_cast<int>(kopf.Dateilaenge));
        FehlermeldungVormerkenText(17410, puffer);
    }
    if (static_cast<uint32_t>(real) != kopf.Dateilaenge) {
        if (!OhnePruefsumme) return false;
        ProjektBeschaedigt = true;
    }
    FehlermeldungVormerken(17411, name);
    // The directory must fit between the header and the end of the file.
    if (kopf.Eintraege <= 0 || int64_t{kopf.Eintraege} * kChunkEintragGroesse > int64_t{real} - kKopfGroesse)
        return false;
    std::vector<uint8_t> roh2(static_cast<size_t>(kopf.Eintraege) * kChunkEintragGroesse);
    if (!datei.Read(roh2.data(), static_cast<int32_t>(roh2.size()))) return false;
    k.N = kopf.Eintraege;
    k.Verzeichnis.resize(static_cast<size_t>(k.N));
    ChunkverzeichnisDekodieren(roh2.data(), k.N, k.Verzeichnis.data());
    if (static_cast<uint32_t>(ByteSumme(roh2.data(), static_cast<int32_t>(roh2.size()))) != kopf.VerzeichnisSumme) {
        if (!OhnePruefsumme) return false;
        ProjektBeschaedigt = true;
    }
    return true;
}

bool ChunkBytes(ChunkKontext& k, uint32_t id, std::vector<uint8_t>& bytes, bool& vorhanden) {
    bytes.clear();
    ChunkEintrag e;
    vorhanden = ChunkVorhanden(e, k.Verzeichnis.data(), k.N - 1, id, 0xFFFFFFFFu);
    if (!vorhanden) return true;
    tPuffer p;
    if (!ChunkLesen(*k.Datei, e, p)) {
        ProjektBeschaedigt = true;
        return false;
    }
    bytes.assign(static_cast<uint8_t*>(p.Zeiger), static_cast<uint8_t*>(p.Zeiger) + p.Groesse);
    PufferFreigeben(p);
    if (BeschaedigtGefunden) ProjektBeschaedigt = true;
    return true;
}

bool IstProjektdatei(const char* dateiname) {
    HANDLE h = CreateFileA(dateiname, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    uint8_t roh[kKopfGroesse];
    DWORD gelesen = 0;
    const bool ok = ReadFile(h, roh, kKopfGroesse, &gelesen, nullptr) && gelesen == kKopfGroesse;
    CloseHandle(h);
    if (!ok) return false;
    const int32_t alteID = VorgemerkteFehlerID();
    const std::string alterText = VorgemerkterFehlerText();
    const bool erkannt = DateikennungPruefen(roh, dateiname);
    FehlermeldungVormerkenText(alteID, alterText);
    return erkannt;
}

bool UnterverzeichnisSchreiben(tVirtuelleDatei& datei, uint32_t id,
                               const std::vector<std::pair<uint32_t, const std::vector<uint8_t>*>>& teile,
                               int32_t anzahl, ChunkEintrag& eintrag) {
    const int32_t groesse = 4 + kChunkEintragGroesse * anzahl;
    std::vector<uint8_t> verz(static_cast<size_t>(groesse), 0);
    FeldLSetzen(verz.data(), 0, anzahl);
    const int32_t platzhalter = datei.Seek(0, 2);
    if (platzhalter < 0 || !datei.Write(verz.data(), groesse)) return false;
    for (int32_t i = 0; i < static_cast<int32_t>(teile.size()) && i < anzahl; ++i) {
        const auto& [tid, bytes] = teile[static_cast<size_t>(i)];
        ChunkEintrag e;
        if (bytes && !bytes->empty() &&
            !ChunkSchreiben(datei, tid, bytes->data(), static_cast<int32_t>(bytes->size()), e))
            return false;
        ChunkEintragKodieren(e, verz.data() + 4 + kChunkEintragGroesse * i);
    }
    const int32_t ende = datei.Pos();
    if (datei.Seek(platzhalter, 0) != platzhalter) return false;
    const bool ok = ChunkSchreiben(datei, id, verz.data(), groesse, eintrag);
    return datei.Seek(ende, 0) == ende && ok;
}

bool UnterverzeichnisLesen(ChunkKontext& k, const std::vector<uint8_t>& chunk, int32_t maxEintraege,
                           std::vector<ChunkEintrag>& eintraege) {
    eintraege.clear();
    if (chunk.size() < 4) return false;
    const int32_t n = FeldL(chunk.data(), 0);
    if (n < 0 || n > maxEintraege || static_cast<size_t>(4 + kChunkEintragGroesse * int64_t{n}) > chunk.size())
        return false;
    const int32_t laenge = k.Datei->Laenge();
    for (int32_t i = 0; i < n; ++i) {
        ChunkEintrag e = ChunkEintragDekodieren(chunk.data() + 4 + kChunkEintragGroesse * i);
        const bool leer = e.ID == 0 && e.Position == 0 && e.Laenge == 0 && e.Summe == 0;
        if (!leer && (e.Position < 0 || e.Laenge < 0 || int64_t{e.Position} + e.Laenge > laenge)) return false;
        eintraege.push_back(e);
    }
    return true;
}
