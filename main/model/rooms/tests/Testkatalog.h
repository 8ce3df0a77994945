// Catalogue objects for the door tests: a loader that hands out chunks the test wrote, and the
// chunks of a door frame and a leaf.
#pragma once
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Objektlader.h"
#include "Tuerkatalogchunks.h"
#include "Speicherabbild.h"
#include "Tuerenverwalter.h"
#include "Tuerkatalog.h"

class tTestlader : public tObjektladerImpl {
public:
    tTestlader(const char* datei, float breite, float tiefe) : tObjektladerImpl(datei, datei, "", "") {
        dasGPLInfo.ext[0] = breite;
        dasGPLInfo.ext[1] = tiefe;
    }
    std::map<uint32_t, std::vector<uint8_t>> dieChunks;
    tObjektlader* Kopie() override { return nullptr; }
    bool ReadObjInfo() override { return true; }
    bool LoadObj(bool) override { return true; }
    bool KomponentenLaden(int32_t) override { return true; }
    bool NochGueltig(DWORD) override { return true; }
    bool HoleChunk(uint32_t id, kvochunktyp& eintrag, void*& daten) override {
        eintrag = {};
        daten = nullptr;
        auto it = dieChunks.find(id);
        if (it == dieChunks.end()) return false;
        eintrag.id = id;
        eintrag.length = static_cast<uint32_t>(it->second.size());
        daten = std::calloc(1, it->second.size() + 1);
        std::memcpy(daten, it->second.data(), it->second.size());
        return true;
    }
};

// A frame 1.0 wide and 0.1 deep with an opening 0.8 wide and 2.0 high, fitting the leaf
// "blatt.ovo".
inline tTestlader* Testzarge(const char* datei = "zarge.ovo", uint16_t art = 1) {
    auto* l = new tTestlader(datei, 1.0f, 0.1f);
    l->dieChunks[ChunkZargenKopf] = Kopfchunk(false, art, "blatt.ovo");
    l->dieChunks[ChunkZargenOeffnungen] = Oeffnungschunk(-0.4f, 0.4f, -0.05f, 1.95f);
    l->dieChunks[ChunkZargenName] = Namenchunk("Testzarge|innen");
    return l;
}

inline tTestlader* Testblatt(const char* datei = "blatt.ovo", float breite = 0.8f) {
    auto* l = new tTestlader(datei, breite, 0.04f);
    l->dieChunks[ChunkZargenKopf] = Kopfchunk(false, 1, "");
    return l;
}

// The test frame and leaf in a catalogue of their own, the frame numbered as type 0.
struct tTestkatalog {
    tAlleZargen zargen;
    tAlleBlaetter blaetter;
    bool aufgenommen = false;
    tTestkatalog() {
        aufgenommen = KatalogobjektAufnehmen(Testzarge(), zargen, blaetter) &&
                      KatalogobjektAufnehmen(Testblatt(), zargen, blaetter);
        zargen.OrdneBlaetterZu(blaetter);
        zargen.Durchnumerieren();
    }
    tZargenInfo& Zarge() { return *zargen.Zarge(0); }
};

// The program's door manager with the test frame and leaf, freed at the end of the scope.
struct tTesttuerenverwalter {
    bool angelegt = false;
    tTesttuerenverwalter() {
        if (!TuerenverwalterAnlegen("Z:\\ov_keine_tueren")) return;
        tovTuerenverwalter& v = *Tuerenverwalter();
        angelegt = KatalogobjektAufnehmen(Testzarge(), v.dieTuerZargen, v.dieTuerBlaetter) &&
                   KatalogobjektAufnehmen(Testblatt(), v.dieTuerZargen, v.dieTuerBlaetter);
        v.Ordnen();
        v.TypenAufbauen();
    }
    ~tTesttuerenverwalter() { TuerenverwalterFreigeben(); }
    tTesttuerenverwalter(const tTesttuerenverwalter&) = delete;
    tTesttuerenverwalter& operator=(const tTesttuerenverwalter&) = delete;
};

// The box of an engine instance where it is placed.
struct tInstanzbox {
    vct3 min{}, max{};
    bool gelesen = false;
    tV2 Mitte() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};
inline tInstanzbox InstanzboxVon(kviobjtyp* i) {
    tInstanzbox b;
    b.gelesen = i && kvGetIObjBBox(i, &b.min, &b.max);
    return b;
}
