// The macros' part in loading and saving a project: their chunks are handed to them on request,
// passed on when they write them, and kept in temporary files when no running macro read them,
// so that a project saved without the macro still carries its data.
#include <windows.h>

#include <string>
#include <vector>

#include "MakroHost.h"
#include "Orvan.h"

namespace gebaeudetransfer_intern {

struct OffenerChunk {
    uint32_t id = 0;
    bool gelesen = false;
    std::string datei;   // empty: not kept in a file
};

struct Transfer {
    std::string dateiname;
    bool flag = false;             // load: only some buildings; save: automatic save
    int32_t gebaeudeAnzahl = 0;
    int32_t erwartet = 0;          // load: buildings still to come
    kvConChunkSchreiben schreiben = nullptr;
    kvConChunkGroesse groesse = nullptr;
    kvConChunkLesen lesen = nullptr;
    int32_t gebaeude = 0;
    int32_t gebaeudeNr = -1;
    int32_t budget = 0;            // save: chunks the macros announced
};

Transfer gTransfer;
std::vector<OffenerChunk> gOffen;   // stay until the next load or the shut-down
int32_t gBehalten = 0;

void ZustandLeeren() { gTransfer = Transfer{}; }

// A load or a save begins from a cleared state with its file, flag and building count.
void Beginnen(const char* dateiname, bool flag, int32_t gebaeudeAnzahl) {
    ZustandLeeren();
    gTransfer.dateiname = dateiname ? dateiname : "";
    gTransfer.flag = flag;
    gTransfer.gebaeudeAnzahl = gebaeudeAnzahl;
}

// Writes the chunks no macro read into temporary files; a chunk the host cannot size or read
// is not kept.
void UngeleseneBehalten() {
    char ordner[MAX_PATH] = {};
    if (!GetTempPathA(MAX_PATH, ordner)) return;
    gBehalten = 0;
    for (OffenerChunk& c : gOffen) {
        if (c.gelesen) continue;
        if (!c.datei.empty()) {   // kept by an earlier step of this load: taken anew
            DeleteFileA(c.datei.c_str());
            c.datei.clear();
        }
        int32_t n = 0;
        if (!gTransfer.groesse || !gTransfer.groesse(c.id, &n) || n < 0) continue;
        std::vector<uint8_t> puffer(static_cast<size_t>(n));
        if (!gTransfer.lesen || !gTransfer.lesen(c.id, n, puffer.data())) continue;
        char name[MAX_PATH] = {};
        if (!GetTempFileNameA(ordner, "ov", 0, name)) continue;
        HANDLE h = CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) continue;
        DWORD geschrieben = 0;
        const bool ok = n == 0 || (WriteFile(h, puffer.data(), static_cast<DWORD>(n), &geschrieben, nullptr) &&
                                   geschrieben == static_cast<DWORD>(n));
        CloseHandle(h);
        if (!ok) {
            DeleteFileA(name);
            continue;
        }
        c.datei = name;
        ++gBehalten;
    }
}

// Hands every kept chunk to the writer under its id; a file that cannot be read is skipped.
void BehalteneZurueckschreiben() {
    for (const OffenerChunk& c : gOffen) {
        if (c.datei.empty()) continue;
        HANDLE h = CreateFileA(c.datei.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE) continue;
        LARGE_INTEGER g{};
        std::vector<uint8_t> daten;
        DWORD gelesen = 0;
        bool ok = GetFileSizeEx(h, &g) && g.QuadPart >= 0 && g.QuadPart < 0x7FFFFFFF;
        if (ok) {
            daten.resize(static_cast<size_t>(g.QuadPart));
            ok = daten.empty() || (ReadFile(h, daten.data(), static_cast<DWORD>(daten.size()), &gelesen, nullptr) &&
                                   gelesen == daten.size());
        }
        CloseHandle(h);
        if (ok && gTransfer.schreiben)
            gTransfer.schreiben(c.id, static_cast<int32_t>(daten.size()), daten.data());
    }
}

}  // namespace gebaeudetransfer_intern

void BehalteneChunksFreigeben() {
    namespace gt = gebaeudetransfer_intern;
    for (const gt::OffenerChunk& c : gt::gOffen)
        if (!c.datei.empty()) DeleteFileA(c.datei.c_str());
    gt::gOffen.clear();
    gt::gBehalten = 0;
}

int32_t MacroChunkSize(uint32_t chunkId) {
    int32_t n = 0;
    const auto f = gebaeudetransfer_intern::gTransfer.groesse;
    if (!f || !f(chunkId, &n)) return -1;
    return n;
}

int32_t ReadMacroChunk(uint32_t chunkId, int32_t groesse, void* puffer) {
    namespace gt = gebaeudetransfer_intern;
    for (gt::OffenerChunk& c : gt::gOffen)
        if (c.id == chunkId) c.gelesen = true;
    if (!gt::gTransfer.lesen || groesse < 0 || (groesse > 0 && !puffer)) return 0;
    return gt::gTransfer.lesen(chunkId, groesse, puffer);
}

int32_t WriteMacroChunk(uint32_t chunkId, int32_t groesse, const void* daten) {
    namespace gt = gebaeudetransfer_intern;
    if (!gt::gTransfer.schreiben || gt::gTransfer.budget <= 0 || groesse < 0 || (groesse > 0 && !daten)) return 0;
    --gt::gTransfer.budget;
    return gt::gTransfer.schreiben(chunkId, groesse, daten);
}

const char* LoadingFileName() { return gebaeudetransfer_intern::gTransfer.dateiname.c_str(); }
bool LoadingOnlySomeBuildings() { return gebaeudetransfer_intern::gTransfer.flag; }

OVCONN_API int32_t kvConLoadStart(const char* dateiname, int32_t nurEinigeGebaeude, int32_t gebaeudeAnzahl,
                                  const int32_t*, int32_t chunkAnzahl, const uint32_t* chunkIds) {
    namespace gt = gebaeudetransfer_intern;
    try {
        gt::Beginnen(dateiname, nurEinigeGebaeude != 0, gebaeudeAnzahl);
        gt::gTransfer.erwartet = gebaeudeAnzahl;
        BehalteneChunksFreigeben();
        if (chunkIds)
            for (int32_t i = 0; i < chunkAnzahl; ++i) gt::gOffen.push_back({chunkIds[i], false, {}});
        AnAlleMakrosFeuern(EV_LoadStart, nullptr);
    } catch (...) {
    }
    return 1;
}

OVCONN_API int32_t kvConLoadBuilding(int32_t gebaeude, int32_t gebaeudeNr, kvConChunkGroesse groesse,
                                     kvConChunkLesen lesen) {
    namespace gt = gebaeudetransfer_intern;
    try {
        gt::gTransfer.gebaeude = gebaeude;
        gt::gTransfer.gebaeudeNr = gebaeudeNr;
        gt::gTransfer.groesse = groesse;
        gt::gTransfer.lesen = lesen;
        // Macros read their chunks while they hear of the building (null: the project level).
        AnAlleMakrosFeuern(EV_LoadBuilding, [gebaeude, gebaeudeNr](EreignisArgumente& a) {
            a.Dispatch(ElementObjektFuerEreignis(gebaeude)).I4(gebaeudeNr);
        });
        if (gebaeudeNr >= 0) --gt::gTransfer.erwartet;
        if (gt::gTransfer.erwartet > 0) return 1;
        gt::UngeleseneBehalten();
    } catch (...) {
    }
    return 1;
}

OVCONN_API int32_t kvConLoadStop(int32_t erfolg) {
    gebaeudetransfer_intern::ZustandLeeren();
    try {
        AnAlleMakrosFeuern(EV_LoadComplete, [erfolg](EreignisArgumente& a) { a.Bool(erfolg != 0); });
    } catch (...) {
    }
    return -1;
}

OVCONN_API int32_t kvConSaveStart(const char* dateiname, int32_t autoSicherung, int32_t gebaeudeAnzahl,
                                  const int32_t*, int32_t* chunkAnzahl) {
    namespace gt = gebaeudetransfer_intern;
    try {
        gt::Beginnen(dateiname, autoSicherung != 0, gebaeudeAnzahl);
        // Every macro says how many chunks it will write; their sum is the write budget.
        int32_t zaehler = 0;
        AnAlleMakrosFeuern(
            EV_SaveStart,
            [&](EreignisArgumente& a) {
                zaehler = 0;
                a.Text(dateiname).I4(gebaeudeAnzahl).Bool(autoSicherung != 0).I4Ref(&zaehler);
            },
            [&] {
                if (zaehler > 0) gt::gTransfer.budget += zaehler;
            });
    } catch (...) {
    }
    if (chunkAnzahl) *chunkAnzahl = gt::gTransfer.budget + gt::gBehalten;
    return 1;
}

OVCONN_API int32_t kvConSaveBuilding(int32_t gebaeude, int32_t gebaeudeNr, kvConChunkSchreiben schreiben) {
    namespace gt = gebaeudetransfer_intern;
    try {
        gt::gTransfer.schreiben = schreiben;
        if (gebaeude == 0 && gebaeudeNr < 0) gt::BehalteneZurueckschreiben();
        gt::gTransfer.gebaeude = gebaeude;
        gt::gTransfer.gebaeudeNr = gebaeudeNr;
        // Macros write their chunks while they hear of the building.
        AnAlleMakrosFeuern(EV_SaveBuilding, [gebaeude, gebaeudeNr](EreignisArgumente& a) {
            a.I4(gebaeudeNr).Dispatch(ElementObjektFuerEreignis(gebaeude));
        });
    } catch (...) {
    }
    return 1;
}

OVCONN_API int32_t kvConSaveStop() {
    gebaeudetransfer_intern::ZustandLeeren();
    return 0;
}
