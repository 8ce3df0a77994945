// Catalogue objects for the door tests: a loader that hands out chunks the test wrote, and the
// chunks of a door frame and a leaf.
#pragma once
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Objektlader.h"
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

// Little-endian writer of chunk contents.
struct tChunkbau {
    std::vector<uint8_t> b;
    tChunkbau& L(int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    tChunkbau& S(float v) {
        int32_t i;
        std::memcpy(&i, &v, 4);
        return L(i);
    }
    tChunkbau& W(uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
        return *this;
    }
    tChunkbau& T(const std::string& s) {
        L(static_cast<int32_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    tChunkbau& Null(size_t n) {
        b.insert(b.end(), n, 0);
        return *this;
    }
};

// Door geometry: leaf rows, glazing, kind, hinge points, leaf lists.
inline std::vector<uint8_t> Kopfchunk(bool zweiReihen, uint16_t art, const std::string& blaetter0,
                                      const std::string& blaetter1 = "", float drehY = 0) {
    tChunkbau c;
    c.L(0).L(zweiReihen).W(0).W(art).S(0).S(drehY).S(0).S(0).S(drehY).S(0);
    c.T(blaetter0).Null(12).T(blaetter1).Null(12);
    return c.b;
}

// One opening: the inner and the outer polygon the same rectangle (object coordinates, the
// object centred on its width; heights are shifted by half the depth on reading).
inline std::vector<uint8_t> Oeffnungschunk(float x0, float x1, float y0, float y1) {
    tChunkbau c;
    c.L(0).L(1);
    for (int i = 0; i < 2; ++i) c.L(4).L(0).S(0);
    for (int i = 0; i < 2; ++i) c.S(x0).S(y0).S(0).S(x1).S(y0).S(0).S(x1).S(y1).S(0).S(x0).S(y1).S(0);
    return c.b;
}

inline std::vector<uint8_t> Namenchunk(const std::string& name) {
    tChunkbau c;
    c.L(0).T(name).L(0);
    return c.b;
}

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
