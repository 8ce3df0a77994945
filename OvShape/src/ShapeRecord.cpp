// The stored shape record: an 82-byte header ("ShEd", total length, version 1, section offsets),
// the guide elements, the contour table with the segment entries of every contour, the view
// rectangle, the origin and the 532-byte settings block. Offsets count from the record's start;
// the reader checks every offset and length against the record's size.
#include <bit>
#include <cstring>

#include "ShapeModell.h"

namespace ovshape {

namespace {

constexpr uint32_t kKopf = 82;
constexpr uint32_t kKonturEintrag = 14;

void U32(std::vector<uint8_t>& b, uint32_t v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    b.insert(b.end(), p, p + 4);
}
void U32An(std::vector<uint8_t>& b, size_t o, uint32_t v) { std::memcpy(b.data() + o, &v, 4); }
uint32_t U32Aus(const uint8_t* d, size_t o) {
    uint32_t v;
    std::memcpy(&v, d + o, 4);
    return v;
}
float F32Aus(const uint8_t* d, size_t o) {
    float v;
    std::memcpy(&v, d + o, 4);
    return v;
}

// The body lengths a guide element accepts: 24 for a line, 36 for an ellipse, 12 + 8n (n >= 1)
// for a polyline.
bool LeitkoerperPasst(uint8_t art, const uint8_t* k, uint32_t n) {
    if (art == 'd') return n == 24;
    if (art == 'e') return n == 36;
    return n >= 20 && n == 12 + 8 * U32Aus(k, 8);
}

// Reading keeps every access inside the record.
struct Leser {
    const uint8_t* d;
    uint32_t n;
    bool Passt(uint64_t o, uint64_t laenge) const { return o + laenge <= n; }
};

bool LeitelementeLesen(Form& f, const Leser& l, uint32_t o) {
    while (o != 0) {
        if (!l.Passt(o, 6)) return false;
        const uint8_t art = l.d[o];
        const uint32_t weiter = U32Aus(l.d, o + 1);
        const uint32_t laenge = l.d[o + 5];
        if (!l.Passt(o + 6, laenge)) return false;
        if ((art == 'd' || art == 'e' || art == 'f') && laenge >= 12 && LeitkoerperPasst(art, l.d + o + 6, laenge))
            f.leitelemente.push_back({art, std::vector<uint8_t>(l.d + o + 6, l.d + o + 6 + laenge)});
        if (weiter != 0 && weiter <= o) return false;   // the chain only runs forward
        o = weiter;
    }
    return true;
}

bool KonturLesen(Kontur& k, const Leser& l, uint32_t o) {
    while (o != 0) {
        if (!l.Passt(o, 9)) return false;
        const uint8_t art = l.d[o];
        const uint32_t weiter = U32Aus(l.d, o + 1);
        const uint32_t laenge = U32Aus(l.d, o + 5);
        if (!l.Passt(o + 9, laenge)) return false;
        std::unique_ptr<Segment> s;
        if (art == 1 && laenge == 20) s = std::make_unique<Linie>();
        else if (art == 2 && laenge == 48) s = std::make_unique<Bogen>();
        if (s && s->NutzlastLesen(l.d + o + 9)) {
            s->flags = (art == 1 ? 0 : s->flags) | kSegGueltig;
            s->GrenzenAktualisieren();
            k.Hinzufuegen(std::move(s));
        }
        if (weiter != 0 && weiter <= o) return false;
        o = weiter;
    }
    return true;
}

}  // namespace

std::vector<uint8_t> DatensatzSchreiben(const Form& f) {
    std::vector<uint8_t> b;
    b.reserve(0x40000);
    b.resize(kKopf, 0);
    std::memcpy(b.data(), "ShEd", 4);
    b[8] = 1;
    // Guide elements: a body longer than one length byte holds is left out.
    bool erstes = true;
    size_t letztes = 0;
    for (const Leitelement& e : f.leitelemente) {
        if (e.koerper.size() > 255) continue;
        const size_t o = b.size();
        if (erstes) U32An(b, 10, static_cast<uint32_t>(o));
        else U32An(b, letztes + 1, static_cast<uint32_t>(o));
        erstes = false;
        letztes = o;
        b.push_back(e.art);
        U32(b, 0);
        b.push_back(static_cast<uint8_t>(e.koerper.size()));
        b.insert(b.end(), e.koerper.begin(), e.koerper.end());
    }
    // Contour table: one entry per contour; those with segments come first.
    const size_t tabelle = b.size();
    U32An(b, 14, static_cast<uint32_t>(tabelle));
    U32(b, static_cast<uint32_t>(tabelle + 8));
    U32(b, 0);
    b.resize(b.size() + kKonturEintrag * f.konturen.size(), 0);
    uint32_t anzahl = 0;
    for (const Kontur& k : f.konturen) {
        if (k.segmente.empty()) continue;
        const size_t eintrag = tabelle + 8 + kKonturEintrag * anzahl++;
        U32An(b, eintrag, static_cast<uint32_t>(b.size()));
        std::memcpy(b.data() + eintrag + 4, &k.flags, 2);
        std::memcpy(b.data() + eintrag + 6, &k.mitte.x, 4);
        std::memcpy(b.data() + eintrag + 10, &k.mitte.y, 4);
        for (size_t i = 0; i < k.segmente.size(); ++i) {
            const Segment& s = *k.segmente[i];
            const size_t o = b.size();
            b.push_back(static_cast<uint8_t>(s.art));
            U32(b, 0);
            U32(b, static_cast<uint32_t>(s.NutzlastLaenge()));
            s.NutzlastSchreiben(b);
            if (i + 1 < k.segmente.size()) U32An(b, o + 1, static_cast<uint32_t>(b.size()));
        }
    }
    U32An(b, tabelle + 4, anzahl);
    if (f.ansicht.links != kKeinWert) {
        U32An(b, 18, static_cast<uint32_t>(b.size()));
        for (float v : {f.ansicht.links, f.ansicht.oben, f.ansicht.rechts, f.ansicht.unten}) U32(b, std::bit_cast<uint32_t>(v));
    }
    U32An(b, 22, static_cast<uint32_t>(b.size()));
    U32(b, std::bit_cast<uint32_t>(f.ursprung.x));
    U32(b, std::bit_cast<uint32_t>(f.ursprung.y));
    U32An(b, 26, static_cast<uint32_t>(b.size()));
    b.insert(b.end(), f.einstellungen, f.einstellungen + kEinstellungenGroesse);
    U32An(b, 4, static_cast<uint32_t>(b.size()));
    return b;
}

bool DatensatzLesen(Form& f, const uint8_t* daten, uint32_t groesse) {
    if (!daten || groesse < kKopf || std::memcmp(daten, "ShEd", 4) != 0) return false;
    uint16_t version;
    std::memcpy(&version, daten + 8, 2);
    if (version > 1 || U32Aus(daten, 4) != groesse) return false;
    const Leser l{daten, groesse};
    Form neu;
    if (!LeitelementeLesen(neu, l, U32Aus(daten, 10))) return false;
    const uint32_t tabelle = U32Aus(daten, 14);
    if (!l.Passt(tabelle, 8)) return false;
    const uint32_t erster = U32Aus(daten, tabelle);
    const uint32_t anzahl = U32Aus(daten, tabelle + 4);
    if (!l.Passt(erster, static_cast<uint64_t>(kKonturEintrag) * anzahl)) return false;
    for (uint32_t i = 0; i < anzahl; ++i) {
        const uint32_t e = erster + kKonturEintrag * i;
        Kontur k;
        if (!KonturLesen(k, l, U32Aus(daten, e))) return false;
        std::memcpy(&k.flags, daten + e + 4, 2);
        k.GeschlossenPruefen();
        k.GrenzenAktualisieren(false);
        k.mitte = {F32Aus(daten, e + 6), F32Aus(daten, e + 10)};
        neu.konturen.push_back(std::move(k));
    }
    if (const uint32_t o = U32Aus(daten, 18); o != 0) {
        if (!l.Passt(o, 16)) return false;
        neu.ansicht = {F32Aus(daten, o), F32Aus(daten, o + 4), F32Aus(daten, o + 8), F32Aus(daten, o + 12)};
    }
    if (const uint32_t o = U32Aus(daten, 22); o != 0) {
        if (!l.Passt(o, 8)) return false;
        neu.ursprung = {F32Aus(daten, o), F32Aus(daten, o + 4)};
    }
    if (const uint32_t o = U32Aus(daten, 26); o != 0) {
        if (!l.Passt(o, kEinstellungenGroesse)) return false;
        std::memcpy(neu.einstellungen, daten + o, kEinstellungenGroesse);
    }
    f = std::move(neu);
    return true;
}

}  // namespace ovshape
