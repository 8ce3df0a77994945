// The macros' chunks in the project file: slots reserved at the start of a save and filled as the
// macros hand chunks over, and the chunks of a read file handed to the macros that ask for them.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "Projektdatei.h"

namespace makrochunks_intern {

tMakroSchnittstelle gSchnittstelle;
std::vector<uint32_t> gVerwerfen;
ChunkKontext* gSchreibKontext = nullptr;
const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>* gLeseChunks = nullptr;

template <class Fn> void Binden(HMODULE modul, const char* name, Fn& ziel) {
    ziel = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(modul, name)));
}

bool IstMakroID(uint32_t id) { return id >= kMakroIDErste && id <= kMakroIDLetzte; }

// Refused, with nothing written: no free slot, no data, an id outside the macros' range, an id
// written before in this save, or an id the clean-up dropped.
int32_t Schreiben(uint32_t id, int32_t groesse, const void* daten) {
    ChunkKontext* k = gSchreibKontext;
    if (!k || k->MakroSlot >= k->MakroEnde || groesse <= 0 || !daten || !IstMakroID(id)) return 0;
    if (std::find(k->MakroGeschrieben.begin(), k->MakroGeschrieben.end(), id) != k->MakroGeschrieben.end()) return 0;
    if (std::find(gVerwerfen.begin(), gVerwerfen.end(), id) != gVerwerfen.end()) return 0;
    ChunkEintrag& e = k->Verzeichnis[static_cast<size_t>(k->MakroSlot)];
    if (!ChunkSchreiben(*k->Datei, id, daten, groesse, e)) return 0;
    ++k->MakroSlot;
    k->MakroGeschrieben.push_back(id);
    return 1;
}

const std::vector<uint8_t>* Finden(uint32_t id) {
    if (!gLeseChunks) return nullptr;
    for (const auto& [cid, bytes] : *gLeseChunks)
        if (cid == id) return &bytes;
    return nullptr;
}

int32_t Groesse(uint32_t id, int32_t* groesse) {
    const std::vector<uint8_t>* b = Finden(id);
    if (groesse) *groesse = b ? static_cast<int32_t>(b->size()) : 0;
    return b ? 1 : 0;
}

// Copies a chunk into a buffer of exactly its size.
int32_t Lesen(uint32_t id, int32_t groesse, void* puffer) {
    const std::vector<uint8_t>* b = Finden(id);
    if (!b || !puffer || groesse != static_cast<int32_t>(b->size())) return 0;
    if (!b->empty()) std::memcpy(puffer, b->data(), b->size());
    return 1;
}

// Key presses that arrived while a macro ran are dropped.
void EscapeVerwerfen() { (void)GetAsyncKeyState(VK_ESCAPE); }

}  // namespace makrochunks_intern

tMakroSchnittstelle& MakroSchnittstelle() {
    namespace mc = makrochunks_intern;
    tMakroSchnittstelle& s = mc::gSchnittstelle;
    if (!s.Gesetzt) {
        if (HMODULE ovConn = GetModuleHandleA("ovConn.dll")) {
            mc::Binden(ovConn, "kvConLoadStart", s.LoadStart);
            mc::Binden(ovConn, "kvConLoadBuilding", s.LoadBuilding);
            mc::Binden(ovConn, "kvConLoadStop", s.LoadStop);
            mc::Binden(ovConn, "kvConSaveStart", s.SaveStart);
            mc::Binden(ovConn, "kvConSaveBuilding", s.SaveBuilding);
            mc::Binden(ovConn, "kvConSaveStop", s.SaveStop);
            s.Gesetzt = true;
        }
    }
    return s;
}

void MakroSchnittstelleSetzen(const tMakroSchnittstelle& s) {
    makrochunks_intern::gSchnittstelle = s;
    makrochunks_intern::gSchnittstelle.Gesetzt = true;
}

void MakroChunksVerwerfen(const std::vector<uint32_t>& ids) {
    auto& v = makrochunks_intern::gVerwerfen;
    v.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), kMakroVerwerfenMax)));
}

int32_t MakroSpeichernBeginnen(const char* datei, int32_t nBauten) {
    tMakroSchnittstelle& s = MakroSchnittstelle();
    if (!s.SaveStart) return 0;
    // Buildings have no automation handle yet: the macros get their indexes only.
    std::vector<int32_t> handles(static_cast<size_t>(std::max(nBauten, 0)) + 1, 0);
    int32_t m = 0;
    s.SaveStart(datei, NebenSicherung ? 1 : 0, nBauten, handles.data(), &m);
    makrochunks_intern::EscapeVerwerfen();
    return std::max(m, 0);
}

void MakroChunksSchreiben(ChunkKontext& k, int32_t index) {
    namespace mc = makrochunks_intern;
    tMakroSchnittstelle& s = MakroSchnittstelle();
    if (k.MakroEnde <= k.MakroSlot || !s.SaveBuilding) return;
    mc::gSchreibKontext = &k;
    try {
        s.SaveBuilding(0, index, &mc::Schreiben);
    } catch (...) {
    }
    mc::gSchreibKontext = nullptr;
    mc::EscapeVerwerfen();
}

void MakroSpeichernBeenden(int32_t reserviert) {
    tMakroSchnittstelle& s = MakroSchnittstelle();
    if (reserviert > 0 && s.SaveStop) s.SaveStop();
}

bool MakroChunksLesen(ChunkKontext& k, std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& chunks) {
    chunks.clear();
    for (int32_t i = 0; i < k.N; ++i) {
        const uint32_t id = k.Verzeichnis[static_cast<size_t>(i)].ID;
        if (!makrochunks_intern::IstMakroID(id)) continue;
        if (std::any_of(chunks.begin(), chunks.end(), [id](const auto& c) { return c.first == id; })) continue;
        std::vector<uint8_t> bytes;
        bool da = false;
        if (!ChunkBytes(k, id, bytes, da)) continue;   // damaged: the macro gets nothing
        chunks.emplace_back(id, std::move(bytes));
    }
    return true;
}

void MakroLadenMelden(const char* datei, bool import, const std::vector<int32_t>& indexe,
                      const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& chunks, bool erfolg) {
    namespace mc = makrochunks_intern;
    tMakroSchnittstelle& s = MakroSchnittstelle();
    if (!s.LoadStart) return;
    std::vector<uint32_t> ids;
    for (const auto& c : chunks) ids.push_back(c.first);
    mc::gLeseChunks = &chunks;
    try {
        const bool teilnahme = s.LoadStart(datei, import ? 1 : 0, static_cast<int32_t>(indexe.size()), indexe.data(),
                                           static_cast<int32_t>(ids.size()), ids.data()) != 0;
        mc::EscapeVerwerfen();
        if (teilnahme && s.LoadBuilding) {
            for (int32_t i : indexe) {
                s.LoadBuilding(0, i, &mc::Groesse, &mc::Lesen);
                mc::EscapeVerwerfen();
            }
            s.LoadBuilding(0, -1, &mc::Groesse, &mc::Lesen);
            mc::EscapeVerwerfen();
        }
    } catch (...) {
    }
    mc::gLeseChunks = nullptr;
    if (s.LoadStop) {
        try {
            s.LoadStop(erfolg ? 1 : 0);
        } catch (...) {
        }
    }
}
