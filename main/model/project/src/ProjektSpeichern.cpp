// Saving the open project: the standard chunk writer and the move of the finished temporary file.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "Bauteiltypen.h"
#include "Massstabbalken.h"
#include "Bildarten.h"
#include "EindeutigeID.h"
#include "Projekt.h"
#include "ResTexte.h"
#include "Texturnamen.h"

namespace projektspeichern_intern {

struct tSchreibDaten {
    tKVPProjekt* Projekt;
    std::vector<tovpGebaeude*> Bauten;
};

ChunkEintrag& Slot(ChunkKontext& k, int32_t slot) { return k.Verzeichnis[static_cast<size_t>(slot)]; }

bool Bytes(ChunkKontext& k, int32_t slot, uint32_t id, const std::vector<uint8_t>& b) {
    if (b.empty()) return true;
    return ChunkSchreiben(*k.Datei, id, b.data(), static_cast<int32_t>(b.size()), Slot(k, slot));
}

bool Roh(ChunkKontext& k, int32_t slot, uint32_t id, const uint8_t* d, int32_t n) {
    return ChunkSchreiben(*k.Datei, id, d, n, Slot(k, slot));
}

// A chunk kept as read, when the project holds one; else what the kind's registered writer gives.
bool Bewahrt(ChunkKontext& k, tKVPProjekt& p, int32_t slot, uint32_t id) {
    auto it = p.Bewahrt.find(id);
    if (it != p.Bewahrt.end()) return Bytes(k, slot, id, it->second);
    const tProjektbildArt* codec = ProjektbildArt(id);
    std::vector<uint8_t> block;
    if (!codec || !codec->Schreiben || !codec->Schreiben(block)) return true;
    return Bytes(k, slot, id, block);
}

std::vector<uint8_t> Programmrecord(uint16_t wort) {
    std::vector<uint8_t> r(18, 0);
    FeldLSetzen(r.data(), 0, 18);
    FeldLSetzen(r.data(), 4, 18);
    FeldLSetzen(r.data(), 8, 0);
    FeldLSetzen(r.data(), 12, 0x180000);
    r[16] = static_cast<uint8_t>(wort);
    r[17] = static_cast<uint8_t>(wort >> 8);
    return r;
}

bool Geschosse(ChunkKontext& k, int32_t slot, uint32_t id, tovpGebaeude* b) {
    std::vector<std::vector<uint8_t>> bilder(static_cast<size_t>(b->Count()));
    std::vector<std::pair<uint32_t, const std::vector<uint8_t>*>> teile;
    for (int32_t j = 0; j < b->Count(); ++j) {
        tkvEinGeschoss* g = b->Geschoss(j);
        auto& bild = bilder[static_cast<size_t>(j)];
        bild.assign(static_cast<size_t>(g->nBytesZumSpeichern()), 0);
        tSpeicherCursor c = tSpeicherCursor::Schreiben(bild.data(), bild.size());
        if (!g->inSpeicherSchreiben(c) || c.Pos != bild.size()) return false;
        teile.emplace_back(static_cast<uint32_t>(j), &bild);
    }
    return UnterverzeichnisSchreiben(*k.Datei, id, teile, b->Count(), Slot(k, slot));
}

bool GebaeudeSchreiben(ChunkKontext& k, tovpGebaeude* b, int32_t i) {
    for (const tGebaeudeChunk& gc : GebaeudeChunks()) {
        const int32_t slot = kFesteSlots + kGebaeudeSlots * i + gc.K;
        const uint32_t id = gc.Art + 16u * static_cast<uint32_t>(i);
        if (gc.Art == kArtGeschosse) {
            if (!Geschosse(k, slot, id, b)) return false;
            continue;
        }
        // Kept images go back under the building's current index.
        bool geschrieben = false;
        for (const auto& [art, bytes] : b->BewahrteBilder)
            if (art == gc.Art) {
                if (!Bytes(k, slot, id, bytes)) return false;
                geschrieben = true;
                break;
            }
        const tElementbildArt* codec = ElementbildArt(gc.Art);
        if (!geschrieben && codec && codec->Schreiben) {
            std::vector<uint8_t> block;
            if (codec->Schreiben(b, block) && !Bytes(k, slot, id, block)) return false;
            continue;
        }
        if (!geschrieben && gc.LeerKopf == 12) {
            uint8_t leer[12] = {};
            FeldLSetzen(leer, 0, 12);
            if (!Roh(k, slot, id, leer, 12)) return false;
        }
    }
    return true;
}

bool Standardschreiber(ChunkKontext& k, void* daten) {
    auto& d = *static_cast<tSchreibDaten*>(daten);
    tKVPProjekt& p = *d.Projekt;
    TexturnamenLoeschen();
    // Defaults: the sub-chunks as kept.
    {
        std::vector<std::pair<uint32_t, const std::vector<uint8_t>*>> teile;
        for (int32_t i = 0; i < kVorgabenEintraege; ++i) {
            std::vector<uint8_t>& vorgabe = p.Vorgaben[static_cast<size_t>(i)];
            if (kVorgabenIDs[i] && ProjektFenster().VorgabeSchreiben) ProjektFenster().VorgabeSchreiben(kVorgabenIDs[i], vorgabe);
            teile.emplace_back(kVorgabenIDs[i], &vorgabe);
        }
        if (!UnterverzeichnisSchreiben(*k.Datei, kIDVorgaben, teile, kVorgabenEintraege, Slot(k, 8))) return false;
    }
    // The state carries the light intensity the views use now.
    FeldSSetzen(p.Zustand, 1, GlobaleLichtintensitaet());
    if (!Roh(k, 1, kIDZustand, p.Zustand, kZustandGroesse)) return false;
    if (!Bytes(k, 2, kIDProgramm, Programmrecord(p.Programmwort))) return false;
    // Without a view window the project cannot be saved.
    std::vector<uint8_t> views, desktop;
    if (!ProjektFenster().ViewListeSchreiben || !ProjektFenster().ViewListeSchreiben(views) || views.empty()) return false;
    if (!Bytes(k, 3, kIDViews, views)) return false;
    if (!ProjektFenster().DesktopSchreiben || !ProjektFenster().DesktopSchreiben(desktop)) return false;
    if (!Bytes(k, 4, kIDDesktop, desktop)) return false;
    if (!Roh(k, 11, kIDAnsichtNordpfeil, p.AnsichtNordpfeil, kAnsichtNordpfeilGroesse)) return false;
    if (!Bytes(k, 24, kIDAnsichtDruck, p.AnsichtDruck)) return false;
    if (!Bewahrt(k, p, 5, kIDProjektdaten)) return false;
    {
        std::vector<uint8_t> wurzel(static_cast<size_t>(WurzelNBytes(d.Bauten)));
        tSpeicherCursor c = tSpeicherCursor::Schreiben(wurzel.data(), wurzel.size());
        if (!WurzelSchreiben(c, d.Bauten) || !Bytes(k, 41, kIDWurzel, wurzel)) return false;
        for (size_t i = 0; i < d.Bauten.size(); ++i) {
            if (!GebaeudeSchreiben(k, d.Bauten[i], static_cast<int32_t>(i))) return false;
            MakroChunksSchreiben(k, static_cast<int32_t>(i));
        }
    }
    if (!VariantenSicherung && !AlleVarianten().Liste.empty()) {
        std::vector<uint8_t> v(static_cast<size_t>(VariantenNBytes(true)));
        tSpeicherCursor c = tSpeicherCursor::Schreiben(v.data(), v.size());
        if (!VariantenInSpeicherSchreiben(c, d.Bauten) || !Bytes(k, 37, kIDVarianten, v)) return false;
    }
    if (!Bewahrt(k, p, 38, 0x8C0000)) return false;
    if (!Roh(k, 39, kIDNordpfeil, p.Nordpfeil, 5)) return false;
    if (!Bewahrt(k, p, 40, 0x920000)) return false;
    // Housing units (read here, or kept as the bytes of an image this program could not read).
    if (p.Bewahrt.count(0x1D0000)) {
        if (!Bewahrt(k, p, 16, 0x1D0000)) return false;
    } else if (!Bytes(k, 16, 0x1D0000, AlleWohneinheiten().SpeicherBesorgen())) {
        return false;
    }
    for (auto [slot, id] : std::initializer_list<std::pair<int32_t, uint32_t>>{
             {15, 0x200000}, {34, 0x870000}, {35, 0x880000}, {31, 0x7F0000}})
        if (!Bewahrt(k, p, slot, id)) return false;
    MakroChunksSchreiben(k, -1);
    for (auto [slot, id] : std::initializer_list<std::pair<int32_t, uint32_t>>{{17, 0x230000}, {19, 0x260000}, {20, 0x270000}})
        if (!Bewahrt(k, p, slot, id)) return false;
    {
        void* block = nullptr;
        if (TexturnamenSpeicherBesorgen(block) && block) {
            tPuffer pf;
            PaarAus(block, FeldL(static_cast<uint8_t*>(block), 0) >= 12 ? static_cast<int32_t>(GlobalSize(block)) : 0, pf);
            const bool ok = ChunkSchreibenUndFreigeben(*k.Datei, kIDTexturen, pf, Slot(k, 7));
            if (!ok) return false;
        }
    }
    for (auto [slot, id] : std::initializer_list<std::pair<int32_t, uint32_t>>{
             {9, 0xB0000}, {10, 0x2C0000}, {12, 0x300000}, {22, 0x3C0000}, {30, 0x3E0000}, {25, 0x320000},
             {26, 0x330000}, {27, 0x340000}, {28, 0x370000}})
        if (!Bewahrt(k, p, slot, id)) return false;
    {
        uint8_t r[12];
        FeldLSetzen(r, 0, 12);
        FeldLSetzen(r, 4, 12);
        FeldLSetzen(r, 8, std::max(EIDZaehler() + 1, p.NaechsteID));
        if (!Roh(k, 6, kIDEindeutig, r, 12)) return false;
    }
    if (!Bewahrt(k, p, 13, 0x39FFF6)) return false;
    if (!NebenSicherung && !Bewahrt(k, p, 0, 0x390001)) return false;
    return Bewahrt(k, p, 21, 0x3B0000);
}

std::string TempName(const std::string& ziel) {
    const size_t s = ziel.find_last_of("\\/:");
    const std::string ordner = s == std::string::npos ? "." : ziel.substr(0, s + 1);
    char name[MAX_PATH] = {};
    if (!GetTempFileNameA(ordner.c_str(), "ovp", 0, name)) return {};
    return name;
}

std::string SicherungsName(const std::string& ziel) {
    const size_t s = ziel.find_last_of("\\/:");
    const size_t punkt = ziel.find_last_of('.');
    const std::string ohne = punkt != std::string::npos && (s == std::string::npos || punkt > s) ? ziel.substr(0, punkt) : ziel;
    return ohne + "." + ResText(4386);
}

}  // namespace projektspeichern_intern

bool ProjektInDateiSchreiben(tVirtuelleDatei& datei) {
    BauteiltypenAnmelden();
    MassstabBalkenAnmelden();
    tKVPProjekt* p = AktuellesProjekt();
    if (!p) return false;
    projektspeichern_intern::tSchreibDaten d{p, AlleGebaeudeListe()};
    const int32_t nBauten = static_cast<int32_t>(d.Bauten.size());
    const int32_t nMakro = MakroSpeichernBeginnen(datei.Bezeichnung(), nBauten);
    const bool ok = ProjektdateiSchreiben(datei, nBauten, &projektspeichern_intern::Standardschreiber, &d, nMakro);
    MakroSpeichernBeenden(nMakro);
    return ok;
}

bool ProjektSpeichern(const char* ziel, bool sicherung) {
    if (ProjektdateiBeschaeftigt || !ziel || !*ziel) return false;
    FehlerZuruecksetzen();
    ProjektdateiBeschaeftigt = true;
    bool ok = false;
    FehlermeldungVormerken(17536, ziel);
    const std::string temp = projektspeichern_intern::TempName(ziel);
    if (!temp.empty()) {
        tVirtuelleDatei* datei = tVirtuelleDatei::Datei(temp.c_str(), ziel);
        ok = ProjektInDateiSchreiben(*datei);
        delete datei;
        if (ok) {
            if (sicherung && GetFileAttributesA(ziel) != INVALID_FILE_ATTRIBUTES) {
                const std::string bak = projektspeichern_intern::SicherungsName(ziel);
                DeleteFileA(bak.c_str());
                CopyFileA(ziel, bak.c_str(), FALSE);
            }
            // The finished file replaces the target in one move: there is never a moment
            // without a complete target.
            if (!MoveFileExA(temp.c_str(), ziel, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                FehlermeldungVormerken(17548, ziel);
                ok = false;
            } else if (auto* p = AktuellesProjekt(); p && !NebenSicherung) {
                // A recovery copy or backup leaves the project's own file behind: its changes
                // are still unsaved.
                p->ProjektGespeichert();
            }
        } else {
            DeleteFileA(temp.c_str());
        }
    }
    ProjektdateiBeschaeftigt = false;
    return ok;
}
