// Block files of the earlier product generation: a 20-byte file header and blocks with a 12-byte
// head, found through the table of contents. Opened read-only and converted.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "Projekt.h"
#include "ResTexte.h"

namespace blockdatei_intern {

constexpr uint32_t kDateiID = 0x80000000u;
constexpr uint32_t kSignaturID = 0x80000001u, kInhaltID = 0x80000002u, kZustandID = 0x80000003u;

struct tBlockLeser {
    HANDLE Datei = INVALID_HANDLE_VALUE;
    int64_t Laenge = 0;
    std::string Name;
    int32_t Code = 0;
    std::string Meldung;

    // Records the first error only, formatted with the file name and one argument.
    void Fehler(int32_t code, const char* textArg) {
        if (Code) return;
        Code = code;
        char puffer[1024];
        std::snprintf(puffer, sizeof puffer, ResText(code), Name.c_str(), textArg ? textArg : "");
        Meldung = puffer;
    }
    void FehlerZahl(int32_t code, uint32_t zahl) {
        if (Code) return;
        Code = code;
        char puffer[1024];
        std::snprintf(puffer, sizeof puffer, ResText(code), Name.c_str(), static_cast<unsigned long>(zahl));
        Meldung = puffer;
    }

    bool Lies(int64_t pos, void* ziel, int32_t n) {
        LARGE_INTEGER li;
        li.QuadPart = pos;
        DWORD gelesen = 0;
        return pos >= 0 && pos + n <= Laenge && SetFilePointerEx(Datei, li, nullptr, FILE_BEGIN) &&
               ReadFile(Datei, ziel, static_cast<DWORD>(n), &gelesen, nullptr) && gelesen == static_cast<DWORD>(n);
    }

    // 0 or the block error's code (514 header, 516 read, 521 byte sum, 522 size, 523 id).
    int32_t BlockLesen(int64_t pos, uint32_t sollID, int32_t sollGroesse, std::vector<uint8_t>& daten) {
        uint8_t kopf[12];
        if (!Lies(pos, kopf, 12)) return 514;
        const uint32_t id = static_cast<uint32_t>(FeldL(kopf, 0));
        const int32_t groesse = FeldL(kopf, 4);
        if (groesse < 0 || (sollGroesse > 0 && groesse != sollGroesse) || (sollGroesse < 0 && groesse > -sollGroesse))
            return 522;
        if (sollID != 0 && id != sollID) return 523;
        if (pos + 12 + groesse > Laenge) return 516;
        daten.assign(static_cast<size_t>(groesse), 0);
        if (groesse && !Lies(pos + 12, daten.data(), groesse)) return 516;
        if (ByteSumme(daten.data(), groesse) != FeldL(kopf, 8)) return 521;
        return 0;
    }

    void Blockfehler(int32_t code, int32_t blockCode) { Fehler(code, ResText(blockCode)); }
};

bool Laden(tBlockLeser& l, tGelesenesProjekt& ziel) {
    uint8_t kopf[20];
    if (!l.Lies(0, kopf, 20)) {
        l.Fehler(657, "");
        return false;
    }
    if (std::memcmp(kopf, "Pelvarix", 8) != 0) {
        l.Fehler(660, "");
        return false;
    }
    const uint32_t art = static_cast<uint32_t>(FeldL(kopf, 8));
    if (art != kDateiID) {
        l.FehlerZahl(659, art);
        return false;
    }
    if (static_cast<uint32_t>(FeldL(kopf, 12)) != static_cast<uint32_t>(l.Laenge)) {
        l.Fehler(658, "");
        return false;
    }
    std::vector<uint8_t> sig;
    if (int32_t e = l.BlockLesen(20, kSignaturID, 14, sig)) {
        l.Blockfehler(657, e);
        return false;
    }
    if (std::memcmp(sig.data(), "KVProjekt\0", 10) != 0) {
        char name[11] = {};
        std::memcpy(name, sig.data(), 10);
        l.Fehler(665, name);
        return false;
    }
    if (FeldL(sig.data(), 10) != static_cast<int32_t>(0xFFFF0002u)) {
        l.FehlerZahl(666, static_cast<uint32_t>(FeldL(sig.data(), 10)));
        return false;
    }
    std::vector<uint8_t> inhalt;
    if (int32_t e = l.BlockLesen(46, kInhaltID, 80, inhalt)) {
        l.Blockfehler(661, e);
        return false;
    }
    auto eintrag = [&](int i, int feld) { return FeldL(inhalt.data(), static_cast<size_t>(16 * i + feld)); };
    if (static_cast<uint32_t>(eintrag(0, 0)) != kZustandID) {
        l.FehlerZahl(704, static_cast<uint32_t>(eintrag(0, 0)));
        return false;
    }
    if (eintrag(0, 4) != kZustandAltGroesse && eintrag(0, 4) != kZustandAeltestGroesse) {
        l.FehlerZahl(705, static_cast<uint32_t>(eintrag(0, 4)));
        return false;
    }
    std::vector<uint8_t> zustand;
    if (int32_t e = l.BlockLesen(eintrag(0, 12), kZustandID, eintrag(0, 4), zustand)) {
        l.Blockfehler(662, e);
        return false;
    }
    tKVPProjekt& p = *ziel.Projekt;
    if (!ZustandKonvertieren(zustand, p.Zustand)) return false;
    if (eintrag(1, 4) > 0) {
        std::vector<uint8_t> views;
        if (int32_t e = l.BlockLesen(eintrag(1, 12), static_cast<uint32_t>(eintrag(1, 0)), eintrag(1, 4), views)) {
            l.Blockfehler(663, e);
            return false;
        }
        p.ViewListe = views;
    }
    // The older wall list and world object need their converters, which do not exist yet: a file
    // that holds any is refused rather than opened without them.
    if (eintrag(3, 4) > 0) {
        l.Fehler(669, ResText(17761));
        return false;
    }
    if (eintrag(2, 4) > 0) {
        l.Fehler(664, ResText(17761));
        return false;
    }
    return true;
}

// A project taken from another format gets the first building with its first storey, the view
// defaults, and is saved only under a new name: the file it came from is never overwritten.
bool UmgewandeltAbschliessen(tGelesenesProjekt& ziel) {
    auto* b = new tovpGebaeude("", 0.0f, 0, 3);
    tGRec r = GeschossartVorgabe(3);
    if (!b->ErstesGeschoss(3, r)) {
        delete b;
        return false;
    }
    ziel.Gebaeude.push_back(b);
    ziel.Projekt->Konvertiert = true;
    AnsichtsVorgaben(*ziel.Projekt);
    return true;
}

// The intermediate format's head: "Orvan" padded with zeros to 11 bytes, then a u32 above 4095.
constexpr int32_t kZwischenKopf = 15;
bool ZwischenKopfLesen(const char* dateiname, uint8_t (&kopf)[kZwischenKopf]) {
    HANDLE h = CreateFileA(dateiname, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD n = 0;
    const bool gelesen = ReadFile(h, kopf, kZwischenKopf, &n, nullptr) && n == kZwischenKopf;
    CloseHandle(h);
    static const uint8_t marke[11] = {'O', 'r', 'v', 'a', 'n', 0, 0, 0, 0, 0, 0};
    return gelesen && std::memcmp(kopf, marke, 11) == 0 && static_cast<uint32_t>(FeldL(kopf, 11)) > 4095;
}

}  // namespace blockdatei_intern

std::unique_ptr<tGelesenesProjekt> BlockdateiLesen(const char* dateiname, bool melden) {
    blockdatei_intern::tBlockLeser l;
    l.Name = dateiname ? dateiname : "";
    auto ziel = std::make_unique<tGelesenesProjekt>();
    ziel->Projekt = std::make_unique<tKVPProjekt>();
    bool ok = false;
    if (GetFileAttributesA(l.Name.c_str()) == INVALID_FILE_ATTRIBUTES) {
        l.Fehler(144, nullptr);
    } else {
        l.Datei = CreateFileA(l.Name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (l.Datei == INVALID_HANDLE_VALUE) {
            l.Fehler(656, nullptr);
        } else {
            LARGE_INTEGER li;
            l.Laenge = GetFileSizeEx(l.Datei, &li) ? li.QuadPart : 0;
            ok = blockdatei_intern::Laden(l, *ziel);
            CloseHandle(l.Datei);
        }
    }
    if (!ok) {
        FehlermeldungVormerkenText(l.Code ? l.Code : 17411, l.Meldung);
        if (melden) FehlerMelden(false);
        return nullptr;
    }
    if (!blockdatei_intern::UmgewandeltAbschliessen(*ziel)) return nullptr;
    return ziel;
}

bool ZwischenformatErkennen(const char* dateiname) {
    uint8_t kopf[blockdatei_intern::kZwischenKopf] = {};
    return blockdatei_intern::ZwischenKopfLesen(dateiname, kopf);
}

std::unique_ptr<tGelesenesProjekt> ZwischenformatLesen(const char* dateiname) {
    namespace bd = blockdatei_intern;
    FehlermeldungVormerken(17411, dateiname);
    uint8_t kopf[bd::kZwischenKopf] = {};
    if (!bd::ZwischenKopfLesen(dateiname, kopf)) return nullptr;
    // The mark is followed by the state block's length and the state block, of the current or an
    // older size.
    const int32_t n = FeldL(kopf, 11);
    if (n != kZustandGroesse && n != kZustandAltGroesse && n != kZustandAeltestGroesse) return nullptr;
    std::vector<uint8_t> zustand(static_cast<size_t>(n));
    HANDLE h = CreateFileA(dateiname, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    DWORD gelesen = 0;
    const bool ok = SetFilePointer(h, bd::kZwischenKopf, nullptr, FILE_BEGIN) == bd::kZwischenKopf &&
                    ReadFile(h, zustand.data(), static_cast<DWORD>(n), &gelesen, nullptr) && gelesen == static_cast<DWORD>(n);
    CloseHandle(h);
    if (!ok) return nullptr;
    auto ziel = std::make_unique<tGelesenesProjekt>();
    ziel->Projekt = std::make_unique<tKVPProjekt>();
    if (n == kZustandGroesse) std::memcpy(ziel->Projekt->Zustand, zustand.data(), zustand.size());
    else if (!ZustandKonvertieren(zustand, ziel->Projekt->Zustand)) return nullptr;
    if (!bd::UmgewandeltAbschliessen(*ziel)) return nullptr;
    FehlermeldungVormerkenText(-1, "");
    return ziel;
}
