#include "Tuerkatalog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "Objektinstanz.h"
#include "Objektlader.h"
#include "Objektvorlage.h"

namespace tuerkatalog_intern {

// A chunk's data as the loader hands it out, freed at the end of the reading.
struct tChunk {
    uint8_t* Daten = nullptr;
    size_t Laenge = 0;
    tChunk() = default;
    tChunk(const tChunk&) = delete;
    tChunk& operator=(const tChunk&) = delete;
    ~tChunk() { std::free(Daten); }
};

bool ChunkHolen(tObjektlader* lader, uint32_t id, tChunk& c) {
    kvochunktyp eintrag{};
    void* daten = nullptr;
    if (!lader || !lader->HoleChunk(id, eintrag, daten) || eintrag.id != id) {
        std::free(daten);
        return false;
    }
    c.Daten = static_cast<uint8_t*>(daten);
    c.Laenge = daten ? eintrag.length : 0;
    return true;
}

// Reads within the chunk only; every read fails once the data are used up.
struct tLeser {
    const uint8_t* d;
    size_t n, pos = 0;
    bool ok = true;
    bool Platz(size_t k) {
        ok = ok && k <= n - std::min(pos, n) && pos <= n;
        return ok;
    }
    int32_t L() {
        if (!Platz(4)) return 0;
        const int32_t v = FeldL(d, pos);
        pos += 4;
        return v;
    }
    float S() {
        if (!Platz(4)) return 0;
        const float v = FeldS(d, pos);
        pos += 4;
        return v;
    }
    uint16_t W() {
        if (!Platz(2)) return 0;
        const uint16_t v = static_cast<uint16_t>(d[pos] | d[pos + 1] << 8);
        pos += 2;
        return v;
    }
    // A length read from the chunk: not negative and within what remains.
    int32_t Laenge() {
        const int32_t l = L();
        if (l < 0 || !Platz(static_cast<size_t>(l))) ok = false;
        return ok ? l : 0;
    }
    std::string Text(int32_t l) {
        if (!Platz(static_cast<size_t>(l))) return {};
        const char* a = reinterpret_cast<const char*>(d + pos);
        pos += static_cast<size_t>(l);
        return std::string(a, strnlen(a, static_cast<size_t>(l)));
    }
    void Weiter(size_t k) {
        if (Platz(k)) pos += k;
    }
};

bool KopfLesen(tObjektlader* lader, tZargenGeometrie& g) {
    tChunk c;
    if (!ChunkHolen(lader, ChunkZargenKopf, c)) return false;
    tLeser l{c.Daten, c.Laenge};
    g = tZargenGeometrie{};
    l.L();
    g.Blattreihen = l.L() != 0 ? 2 : 1;
    const uint16_t art = l.W();
    g.verglast = art == 0xFFFF || (art & 1);
    const uint16_t tuerart = l.W();
    g.Tuerart = tuerart >= 1 && tuerart <= 4 ? static_cast<uint8_t>(tuerart) : 0;
    g.zweiFluegel = g.Blattreihen == 2;
    for (auto& d : g.Drehpunkt)
        for (float& v : d) v = l.S();
    for (int r = 0; r < 2 && l.ok; ++r) {
        const int32_t n = l.Laenge();
        g.Blattliste[r] = l.Text(n);
        if (l.Platz(12)) std::memcpy(g.Reste[r], c.Daten + l.pos, 12), l.pos += 12;
    }
    return l.ok;
}

void EinbauLesen(tObjektlader* lader, tZargenGeometrie& g) {
    tChunk c;
    if (!ChunkHolen(lader, ChunkZargenEinbau, c)) return;
    tLeser l{c.Daten, c.Laenge};
    l.L();
    l.Weiter(static_cast<size_t>(l.Laenge()));
    const float a = l.S();
    l.Weiter(static_cast<size_t>(l.Laenge()));
    const float b = l.S(), cc = l.S();
    if (!l.ok) return;
    g.mitEinbau = true;
    g.EinbauInnen = b != 0 && a == 0;
    g.EinbauA = a, g.EinbauB = b, g.EinbauC = cc;
}

bool PolygoneLesen(tObjektlader* lader, float halbeBreite, float halbeTiefe, std::vector<tOeffnungsUmriss>& innen,
                   std::vector<tOeffnungsUmriss>& aussen) {
    tChunk c;
    if (!ChunkHolen(lader, ChunkZargenOeffnungen, c)) return false;
    tLeser l{c.Daten, c.Laenge};
    l.L();
    const int32_t n = l.L();
    if (!l.ok || n < 0 || static_cast<size_t>(n) > (c.Laenge - 8) / 24) return false;
    std::vector<int32_t> anzahl(2 * static_cast<size_t>(n));
    std::vector<float> tiefe(2 * static_cast<size_t>(n));
    size_t punkte = 0;
    for (size_t i = 0; i < anzahl.size(); ++i) {
        anzahl[i] = l.L();
        l.L();   // the old layout's address of the points
        tiefe[i] = l.S();
        if (anzahl[i] < 0) return false;
        punkte += static_cast<size_t>(anzahl[i]);
    }
    if (!l.ok || punkte > (c.Laenge - l.pos) / 12) return false;
    innen.assign(static_cast<size_t>(n), {});
    aussen.assign(static_cast<size_t>(n), {});
    for (int32_t i = 0; i < n; ++i)
        for (int seite = 0; seite < 2; ++seite) {
            const size_t k = seite == 0 ? static_cast<size_t>(i) : static_cast<size_t>(n + i);
            tOeffnungsUmriss& u = seite == 0 ? innen[i] : aussen[i];
            u.Tiefe = tiefe[k];
            for (int32_t j = 0; j < anzahl[k]; ++j) {
                const float x = l.S(), y = l.S();
                l.S();
                u.Punkte.push_back({x + halbeBreite, y + halbeTiefe});
            }
        }
    return l.ok;
}

bool NameUndBildLesen(tObjektlader* lader, std::string& name, std::vector<uint8_t>& bild) {
    tChunk c;
    if (!ChunkHolen(lader, ChunkZargenName, c)) return false;
    tLeser l{c.Daten, c.Laenge};
    l.L();
    name = l.Text(l.Laenge());
    const int32_t p = l.Laenge();
    if (!l.ok) return false;
    bild.assign(c.Daten + l.pos, c.Daten + l.pos + p);
    return true;
}

bool Gleich(const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) == 0; }

// The name and extension of a path.
std::string DateiUndEndung(const std::string& pfad) {
    const size_t s = pfad.find_last_of("\\/:");
    std::string n = s == std::string::npos ? pfad : pfad.substr(s + 1);
    if (!n.empty() && n.back() == '.') n.pop_back();
    return n;
}

}  // namespace tuerkatalog_intern

tZargenOderSeitenInfo::tZargenOderSeitenInfo(tObjektlader* lader) : derLader(lader) {
    if (!lader || !tuerkatalog_intern::KopfLesen(lader, dieGeometrie)) {
        derLader = nullptr;   // the caller keeps a loader it could not hand over
        throw std::runtime_error("Tuerkatalog: Kopf (1004) nicht lesbar");
    }
    const char* ref = lader->Referenzdateiname();
    derDateiname = tuerkatalog_intern::DateiUndEndung(ref ? ref : "");
}

tZargenOderSeitenInfo::~tZargenOderSeitenInfo() {
    // Instances still placed lose their engine object with the template (they are told).
    delete dasObjekt;
    delete derLader;
}

bool tZargenOderSeitenInfo::BesorgeObjekt() {
    if (dasObjekt) return true;
    if (!derLader) return false;
    tObjektlader* kopie = nullptr;
    try {
        kopie = derLader->Kopie();
        // Kept when its last instance goes: every door of the type uses it again.
        if (kopie) dasObjekt = tObjektvorlage::CreateGeladen(nullptr, kopie, 2, 2, KomponenteGeometrie);
    } catch (...) {
        delete kopie;
        dasObjekt = nullptr;
    }
    return dasObjekt != nullptr;
}

tObjektinstanz* tZargenOderSeitenInfo::BesorgeObjektinstanz() {
    if (!BesorgeObjekt()) return nullptr;
    try {
        return tObjektinstanz::CreateAusVorlage(dasObjekt, 0, 0, nullptr, nullptr);
    } catch (...) {
        return nullptr;
    }
}

float tZargenOderSeitenInfo::Breite() const {
    auto* l = dynamic_cast<tObjektladerImpl*>(derLader);
    return l ? l->dasGPLInfo.ext[0] : 0;
}

float tZargenOderSeitenInfo::Tiefe() const {
    auto* l = dynamic_cast<tObjektladerImpl*>(derLader);
    return l ? l->dasGPLInfo.ext[1] : 0;
}

tZargenInfo::tZargenInfo(tObjektlader* lader) : tZargenOderSeitenInfo(lader) {
    using namespace tuerkatalog_intern;
    if (!NameUndBildLesen(lader, derName, dasBild) ||
        !PolygoneLesen(lader, Breite() / 2, Tiefe() / 2, dieInnen, dieAussen)) {
        derLader = nullptr;
        throw std::runtime_error("Tuerkatalog: Name (1002) oder Oeffnungen (1005) nicht lesbar");
    }
    EinbauLesen(lader, dieGeometrie);
    auto box = [](const tOeffnungsUmriss& u, float* b) {
        for (size_t i = 0; i < u.Punkte.size(); ++i) {
            const tV2& p = u.Punkte[i];
            if (i == 0) b[0] = b[2] = p.x, b[1] = b[3] = p.y;
            b[0] = std::min(b[0], p.x), b[1] = std::min(b[1], p.y), b[2] = std::max(b[2], p.x), b[3] = std::max(b[3], p.y);
        }
    };
    for (size_t i = 0; i < dieInnen.size(); ++i) {
        tOeffnungsbox b;
        box(dieInnen[i], b.Innen);
        box(dieAussen[i], b.Aussen);
        dieBoxen.push_back(b);
    }
    BreiteMitOeffnungenKorrigieren();
}

void tZargenInfo::BreiteMitOeffnungenKorrigieren() {
    if (dieBoxen.empty()) return;
    float minX = dieBoxen[0].Innen[0], minY = dieBoxen[0].Innen[1], maxX = dieBoxen[0].Innen[2], maxY = dieBoxen[0].Innen[3];
    for (const tOeffnungsbox& b : dieBoxen)
        for (const float* q : {b.Innen, b.Aussen})
            minX = std::min(minX, q[0]), minY = std::min(minY, q[1]), maxX = std::max(maxX, q[2]), maxY = std::max(maxY, q[3]);
    const float w = Breite();
    tZargenGeometrie& g = dieGeometrie;
    g.SeiteLinks = w / 2 + minX;
    g.SeiteRechts = w / 2 - maxX;
    g.Oeffnungsbreite = maxX - minX;
    dieOeffnungshoehe = maxY - minY;
    g.Seitenversatz = (g.Oeffnungsbreite - w) / 2;
    if (std::abs(g.Seitenversatz) <= 0.2f)
        g.Seitenversatz = g.SeitenversatzAnders = 0;
    else
        g.SeitenversatzAnders = 0.9f * g.Seitenversatz;
}

tBlattInfo* tZargenInfo::BlattInfo(int32_t reihe, int32_t index) const {
    if (reihe < 0 || reihe > 1 || index < 0 || index >= static_cast<int32_t>(dieBlaetter[reihe].size())) return nullptr;
    return dieBlaetter[reihe][static_cast<size_t>(index)];
}

tObjektinstanz* tZargenInfo::BesorgeBlatt(int32_t reihe, int32_t index) {
    tBlattInfo* b = BlattInfo(reihe, index);
    return b ? b->BesorgeObjektinstanz() : nullptr;
}

int32_t tZargenInfo::BlattIndexAusName(int32_t reihe, const char* name) const {
    if (!name || reihe < 0 || reihe > 1) return 0;
    for (size_t i = 0; i < dieBlaetter[reihe].size(); ++i)
        if (tuerkatalog_intern::Gleich(dieBlaetter[reihe][i]->derDateiname, name)) return static_cast<int32_t>(i);
    return 0;
}

bool tZargenInfo::BTypOK(const int32_t indizes[2], int32_t hoechsteReihe, int32_t reihe) const {
    return reihe >= 0 && reihe <= hoechsteReihe && reihe <= 1 && indizes[reihe] >= 0 &&
           indizes[reihe] < static_cast<int32_t>(dieBlaetter[reihe].size());
}

int32_t tZargenInfo::nByteFuerNamenUndSo(const int32_t indizes[2], int32_t hoechsteReihe) const {
    int32_t n = static_cast<int32_t>(derDateiname.size()) + 25 + static_cast<int32_t>(derExtSpeicher.size());
    for (int32_t r = 0; r < std::min(dieGeometrie.Blattreihen, 2); ++r)
        if (BTypOK(indizes, hoechsteReihe, r)) n += static_cast<int32_t>(BlattInfo(r, indizes[r])->derDateiname.size()) + 1;
    return n + 1;
}

bool tZargenInfo::OrvaninSpeicherSchreiben(tSpeicherCursor& c, const int32_t indizes[2], int32_t hoechsteReihe) const {
    auto laenge = [&](int32_t r) {
        return BTypOK(indizes, hoechsteReihe, r) ? static_cast<int32_t>(BlattInfo(r, indizes[r])->derDateiname.size()) + 1 : 0;
    };
    bool ok = SchreibeL(c, 24) && SchreibeL(c, derExtSpeicher.empty() ? 0 : 1) && SchreibeL(c, dieGeometrie.Blattreihen) &&
              SchreibeL(c, static_cast<int32_t>(derDateiname.size()) + 1) && SchreibeL(c, laenge(0)) &&
              SchreibeL(c, laenge(1)) && TextInSpeicherKopieren(c, derDateiname.c_str());
    for (int32_t r = 0; ok && r < std::min(dieGeometrie.Blattreihen, 2); ++r)
        if (BTypOK(indizes, hoechsteReihe, r)) ok = TextInSpeicherKopieren(c, BlattInfo(r, indizes[r])->derDateiname.c_str());
    ok = ok && SchreibeByte(c, 0);
    if (ok && !derExtSpeicher.empty())
        ok = InSpeicherKopieren(c, derExtSpeicher.data(), static_cast<int32_t>(derExtSpeicher.size()));
    return ok;
}

bool tZargenInfo::AusSpeicher(tSpeicherCursor c, int32_t indizes[2], int32_t hoechsteReihe) const {
    for (int32_t r = 0; r <= std::min(hoechsteReihe, 1); ++r) indizes[r] = -1;
    int32_t kopf[6] = {};
    for (int32_t& k : kopf)
        if (!LeseL(c, k)) return false;
    if (kopf[0] < 24 || kopf[3] < 0 || kopf[4] < 0 || kopf[5] < 0) return false;
    c.Pos += static_cast<size_t>(kopf[0]) - 24;
    if (c.Rest() < static_cast<size_t>(kopf[3])) return false;
    c.Pos += static_cast<size_t>(kopf[3]);
    const int32_t reihen = std::min(kopf[2], dieGeometrie.Blattreihen);
    for (int32_t r = 0; r < std::min(reihen, 2); ++r) {
        const int32_t l = kopf[4 + r];
        if (l <= 0) continue;
        if (c.Rest() < static_cast<size_t>(l)) return false;
        const char* name = reinterpret_cast<const char*>(c.Hier());
        const std::string n(name, strnlen(name, static_cast<size_t>(l)));
        c.Pos += static_cast<size_t>(l);
        if (r > hoechsteReihe) continue;
        for (size_t i = 0; i < dieBlaetter[r].size(); ++i)
            if (tuerkatalog_intern::Gleich(dieBlaetter[r][i]->derDateiname, n)) indizes[r] = static_cast<int32_t>(i);
    }
    return true;
}

int32_t tZargenOderBlaetter::Compare(void* a, void* b) {
    const auto* ea = static_cast<tZargenOderSeitenInfo*>(static_cast<TBPObject*>(a));
    const auto* eb = static_cast<tZargenOderSeitenInfo*>(static_cast<TBPObject*>(b));
    const int c = _stricmp(ea->derDateiname.c_str(), eb->derDateiname.c_str());
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

tZargenOderSeitenInfo* tZargenOderBlaetter::MitNamen(const std::string& name) const {
    for (int32_t i = 0; i < Count; ++i)
        if (tuerkatalog_intern::Gleich(Eintrag(i)->derDateiname, name)) return Eintrag(i);
    return nullptr;
}

bool tZargenOderBlaetter::Aufnehmen(tZargenOderSeitenInfo* e) {
    if (!e) return false;
    if (MitNamen(e->derDateiname)) {
        delete e;
        return false;
    }
    Insert(static_cast<TBPObject*>(e));
    return true;
}

std::vector<tBlattInfo*> tAlleBlaetter::HoleBlattIndices(const std::string& liste) const {
    std::vector<tBlattInfo*> gefunden;
    size_t a = 0;
    while (a <= liste.size() && !liste.empty()) {
        const size_t e = liste.find(';', a);
        const std::string name = tuerkatalog_intern::DateiUndEndung(liste.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (auto* b = dynamic_cast<tBlattInfo*>(MitNamen(name))) gefunden.push_back(b);
        if (e == std::string::npos) break;
        a = e + 1;
    }
    return gefunden;
}

void tAlleZargen::OrdneBlaetterZu(const tAlleBlaetter& blaetter) {
    for (int32_t i = 0; i < Count; ++i) {
        tZargenInfo* z = Zarge(i);
        for (int r = 0; r < 2; ++r) z->dieBlaetter[r] = blaetter.HoleBlattIndices(z->dieGeometrie.Blattliste[r]);
        if (z->dieBlaetter[0].empty()) z->dieGeometrie.Blattreihen = 0;
        else if (z->dieBlaetter[1].empty()) z->dieGeometrie.Blattreihen = std::min(z->dieGeometrie.Blattreihen, 1);
    }
}

tZargenInfo* tAlleZargen::ZargeFuer(int32_t typ) const {
    if (typ & 0x8000) return nullptr;
    return Zarge(static_cast<int16_t>(typ & 0xFFFF));
}

void tAlleZargen::Durchnumerieren() {
    for (int32_t i = 0; i < Count; ++i) Zarge(i)->derTyp = i;
}

bool KatalogobjektAufnehmen(tObjektlader* lader, tAlleZargen& zargen, tAlleBlaetter& blaetter) {
    using namespace tuerkatalog_intern;
    if (!lader) return false;
    tChunk kopf, oeffnungen, name;
    const bool mitKopf = ChunkHolen(lader, ChunkZargenKopf, kopf);
    const bool mitOeffnungen = mitKopf && ChunkHolen(lader, ChunkZargenOeffnungen, oeffnungen);
    const bool mitName = mitOeffnungen && ChunkHolen(lader, ChunkZargenName, name);
    try {
        if (mitKopf && mitOeffnungen && mitName) return zargen.Aufnehmen(new tZargenInfo(lader));
        if (mitKopf && !mitOeffnungen) return blaetter.Aufnehmen(new tBlattInfo(lader));
    } catch (const std::exception&) {
    }
    delete lader;
    return false;
}
