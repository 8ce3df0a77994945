// Chunks of files: directory entries, writing, finding and reading with the byte-sum test, and
// the progress counter that each of these steps advances.
#include "Chunks.h"

#include <cstring>

#include "kvobjfile.h"

bool BeschaedigtGefunden = false;
bool OhnePruefsumme = false;

namespace {

int32_t g_fortschritt = 0;

uint32_t LiesU(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void SchreibU(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Whether the entry's chunk lies wholly inside a file of the given length.
bool ChunkImDateibereich(const ChunkEintrag& e, int32_t dateilaenge) {
    return e.Position >= 0 && e.Laenge > 0 && dateilaenge >= 0 &&
           int64_t{e.Position} + e.Laenge <= dateilaenge;
}

}  // namespace

// ---- directory entries ----------------------------------------------------------------------

void ChunkEintragKodieren(const ChunkEintrag& e, uint8_t* ziel) {
    SchreibU(ziel, e.ID);
    SchreibU(ziel + 4, static_cast<uint32_t>(e.Position));
    SchreibU(ziel + 8, static_cast<uint32_t>(e.Laenge));
    SchreibU(ziel + 12, static_cast<uint32_t>(e.Summe));
}

ChunkEintrag ChunkEintragDekodieren(const uint8_t* quelle) {
    ChunkEintrag e;
    e.ID = LiesU(quelle);
    e.Position = static_cast<int32_t>(LiesU(quelle + 4));
    e.Laenge = static_cast<int32_t>(LiesU(quelle + 8));
    e.Summe = static_cast<int32_t>(LiesU(quelle + 12));
    return e;
}

void ChunkverzeichnisKodieren(const ChunkEintrag* liste, int32_t anzahl, uint8_t* ziel) {
    for (int32_t i = 0; i < anzahl; ++i) ChunkEintragKodieren(liste[i], ziel + i * kChunkEintragGroesse);
}

void ChunkverzeichnisDekodieren(const uint8_t* quelle, int32_t anzahl, ChunkEintrag* liste) {
    for (int32_t i = 0; i < anzahl; ++i) liste[i] = ChunkEintragDekodieren(quelle + i * kChunkEintragGroesse);
}

int32_t ChunkverzeichnisSumme(const ChunkEintrag* liste, int32_t anzahl) {
    int32_t summe = 0;
    uint8_t bytes[kChunkEintragGroesse];
    for (int32_t i = 0; i < anzahl; ++i) {
        ChunkEintragKodieren(liste[i], bytes);
        summe = static_cast<int32_t>(static_cast<uint32_t>(summe) +
                                     static_cast<uint32_t>(ByteSumme(bytes, kChunkEintragGroesse)));
    }
    return summe;
}

int32_t ChunkSuchen(ChunkEintrag& ziel, const ChunkEintrag* liste, int32_t letzterIndex,
                    uint32_t wert, uint32_t maske) {
    if (!liste) return -1;
    for (int32_t i = 0; i <= letzterIndex; ++i) {
        if ((liste[i].ID & maske) == wert) {
            ziel = liste[i];
            return i;
        }
    }
    return -1;
}

bool ChunkVorhanden(ChunkEintrag& ziel, const ChunkEintrag* liste, int32_t letzterIndex,
                    uint32_t wert, uint32_t maske) {
    return ChunkSuchen(ziel, liste, letzterIndex, wert, maske) != -1;
}

// ---- writing and reading --------------------------------------------------------------------

bool ChunkSchreiben(tVirtuelleDatei& datei, uint32_t id, const void* daten, int32_t laenge,
                    ChunkEintrag& eintrag) {
    FortschrittEinsWeiter();
    if (daten && laenge > 0) {
        const int32_t position = datei.Pos();
        if (position >= 0 && datei.Write(daten, laenge)) {
            eintrag = {id, position, laenge, ByteSumme(daten, laenge)};
            return true;
        }
    }
    eintrag = ChunkEintrag{};
    return false;
}

bool ChunkSchreibenUndFreigeben(tVirtuelleDatei& datei, uint32_t id, tPuffer& block,
                                ChunkEintrag& eintrag) {
    const bool ok = ChunkSchreiben(datei, id, block.Zeiger, block.Groesse, eintrag);
    PufferFreigeben(block);
    return ok;
}

bool ChunkEinlesen(tVirtuelleDatei& datei, const ChunkEintrag& eintrag, void* puffer, int32_t laenge) {
    FortschrittEinsWeiter();
    if (!puffer || laenge != eintrag.Laenge) return false;
    const bool gelesen = ChunkImDateibereich(eintrag, datei.Laenge()) &&
                         datei.Seek(eintrag.Position, 0) == eintrag.Position &&
                         datei.Read(puffer, laenge);
    if (gelesen && ByteSumme(puffer, laenge) == eintrag.Summe) return true;
    BeschaedigtGefunden = true;
    return gelesen && OhnePruefsumme;
}

bool ChunkLesen(tVirtuelleDatei& datei, const ChunkEintrag& eintrag, tPuffer& block) {
    block = tPuffer{};
    // A damaged entry must not make us allocate what the file cannot hold.
    if (eintrag.Laenge > 0 && !ChunkImDateibereich(eintrag, datei.Laenge())) {
        FortschrittEinsWeiter();
        BeschaedigtGefunden = true;
        return false;
    }
    if (!PufferAnlegen(block, 1, eintrag.Laenge)) return false;
    if (ChunkEinlesen(datei, eintrag, block.Zeiger, block.Groesse)) return true;
    PufferFreigeben(block);
    return false;
}

bool ChunkAusObjektdatei(const char* dateiname, uint32_t id, ChunkEintrag& eintrag, tPuffer& block) {
    block = tPuffer{};
    if (!dateiname || !*dateiname) return false;
    uint32_t anzahl = 0;
    kvochunktyp* liste = nullptr;
    if (!KVOGetChunksInfo(dateiname, nullptr, nullptr, &anzahl, &liste) || anzahl == 0 || !liste) {
        KVOFreeGotChunkList(&liste);
        return false;
    }
    bool ok = false;
    for (uint32_t i = 0; i < anzahl; ++i) {
        if (liste[i].id != id) continue;
        eintrag = {liste[i].id, static_cast<int32_t>(liste[i].offset), static_cast<int32_t>(liste[i].length),
                   static_cast<int32_t>(liste[i].sum)};
        tVirtuelleDatei* datei = nullptr;
        try {
            datei = tVirtuelleDatei::Datei(dateiname, dateiname);
        } catch (const tStillerAbbruch&) {
            break;
        }
        if (datei->Reset()) ok = ChunkLesen(*datei, eintrag, block);
        datei->Close();
        delete datei;
        break;
    }
    KVOFreeGotChunkList(&liste);
    return ok;
}

// ---- progress counting ----------------------------------------------------------------------

void FortschrittWeiter(int32_t n) { g_fortschritt += n; }
void FortschrittEinsWeiter() { FortschrittWeiter(1); }
void FortschrittZuruecksetzen() { g_fortschritt = 0; }
int32_t FortschrittZaehler() { return g_fortschritt; }
