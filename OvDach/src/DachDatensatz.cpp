// The roof record and the general settings record: little-endian, no padding between parts,
// each beginning with a 12-byte version tag. One field list per stored record serves both the
// writer and the reader, so the two can never disagree about a layout. Pointer slots are
// written as 0 and ignored on reading; every count is checked against the bytes that remain
// before anything is allocated.
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "DachIntern.h"
#include "OvDach.h"

namespace dachsatz {
constexpr char kTag07[] = "Dach-V07.00";

class Schreiber {
public:
    Schreiber(uint8_t* ziel, size_t groesse) : ziel_(ziel), groesse_(groesse) {}
    void Bytes(const void* p, size_t n) {
        if (ziel_ && pos_ + n <= groesse_) std::memcpy(ziel_ + pos_, p, n);
        else if (ziel_) voll_ = true;
        pos_ += n;
    }
    void I32(int32_t v) {
        uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(uint32_t(v) >> 24)};
        Bytes(b, 4);
    }
    void F32(float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        I32(static_cast<int32_t>(u));
    }
    void F64(double d) {
        uint64_t u;
        std::memcpy(&u, &d, 8);
        I32(static_cast<int32_t>(u & 0xffffffffu));
        I32(static_cast<int32_t>(u >> 32));
    }
    // Field visitors shared with the reader.
    void Feld(int32_t& v) { I32(v); }
    void Feld(double& v) { F64(v); }
    void Feld(float& v) { F32(v); }
    template <size_t N> void Feld(uint8_t (&b)[N]) { Bytes(b, N); }
    template <class T> void Zeiger(T*&) { I32(0); }
    size_t Position() const { return pos_; }
    bool Uebergelaufen() const { return voll_; }

private:
    uint8_t* ziel_;
    size_t groesse_;
    size_t pos_ = 0;
    bool voll_ = false;
};

class Leser {
public:
    Leser(const uint8_t* q, size_t n) : q_(q), n_(n) {}
    bool Bytes(void* p, size_t n) {
        if (fehler_ || n > n_ - pos_) {
            fehler_ = true;
            return false;
        }
        std::memcpy(p, q_ + pos_, n);
        pos_ += n;
        return true;
    }
    bool I32(int32_t* v) {
        uint8_t b[4];
        if (!Bytes(b, 4)) return false;
        *v = static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
        return true;
    }
    void Feld(int32_t& v) { I32(&v); }
    void Feld(float& v) {
        int32_t u = 0;
        if (I32(&u)) std::memcpy(&v, &u, 4);
    }
    void Feld(double& v) {
        int32_t lo = 0, hi = 0;
        if (!I32(&lo) || !I32(&hi)) return;
        uint64_t u = uint64_t(uint32_t(lo)) | uint64_t(uint32_t(hi)) << 32;
        std::memcpy(&v, &u, 8);
    }
    template <size_t N> void Feld(uint8_t (&b)[N]) { Bytes(b, N); }
    template <class T> void Zeiger(T*& p) {
        int32_t slot;
        I32(&slot);
        p = nullptr;
    }
    size_t Rest() const { return n_ - pos_; }
    size_t Position() const { return pos_; }
    bool Fehler() const { return fehler_; }

private:
    const uint8_t* q_;
    size_t n_;
    size_t pos_ = 0;
    bool fehler_ = false;
};

// ---- field lists, one per stored record, in file order ----------------------------------------

template <class V> void Felder(V& v, DACH_Generelles& g) {
    for (double* d : {&g.wert0, &g.sockelhoehe, &g.drempelhoehe, &g.neigung, &g.ueberstand, &g.rechteckbalkenBreite,
                      &g.rechteckbalkenHoehe, &g.konstruktionsdicke, &g.eindeckungsdicke, &g.rinnenDurchmesser, &g.wert80})
        v.Feld(*d);
    v.Feld(g.frei88);
    for (double* d : {&g.kniestockAbstand, &g.wert104, &g.wert112, &g.wert120}) v.Feld(*d);
    v.Feld(g.frei128);
    for (double* d : {&g.sparrenbreite,   &g.sparrendicke,      &g.pfettenbreite,    &g.pfettendicke,
                      &g.fusspfettenbreite, &g.fusspfettendicke, &g.firstbreite,      &g.firstdicke,
                      &g.gratsparrenbreite, &g.gratsparrendicke, &g.sparrenabstand,   &g.abstandOrtgang,
                      &g.kehlbalkenbreite,  &g.kehlbalkendicke,  &g.verjuengungLaenge, &g.verjuengungTiefe,
                      &g.stirnHoehe,        &g.stirnNeigung,     &g.mittelpfetten1,   &g.mittelpfetten2,
                      &g.wert336,           &g.pfettenueberstand, &g.schnitthoehe,    &g.kehlbohlenbreite,
                      &g.kehlbohlendicke,   &g.hoeheOKKehlbalken})
        v.Feld(*d);
    v.Feld(g.texPropsAnzahl);
    v.Zeiger(g.texProps);
    v.Feld(g.frei392);
    v.Feld(g.wert504);
    v.Feld(g.pfettenkoepfeSichtbar);
    v.Feld(g.frei512);
    for (int32_t* i : {&g.holzModus, &g.mitSparren, &g.mitGratKehlsparren, &g.mitFusspfetten, &g.mitMittelpfetten,
                       &g.mitFirstpfetten, &g.mitKehlbalken, &g.horizontalBegrenzen, &g.transparent, &g.pfettenkopftyp})
        v.Feld(*i);
    v.Feld(g.frei580);
    v.Feld(g.balkenGespeichert);
    v.Feld(g.ueberAlleGebaeude);
    v.Feld(g.frei592);
    v.Feld(g.mansardZustand);
    v.Zeiger(g.holzModell1);
    v.Zeiger(g.holzModell2);
    v.Feld(g.frei612);
    for (int32_t* i : {&g.mitDachrinnen, &g.mitGesimskasten, &g.firstAbschluss, &g.firstAbschluss2, &g.wert632}) v.Feld(*i);
    v.Feld(g.frei636);
    for (int32_t* i : {&g.gesimskastentyp, &g.wert644, &g.sparrenkopftyp}) v.Feld(*i);
    v.Feld(g.frei652);
}

template <class V> void Felder(V& v, DACH_Formparameter& f) {
    v.Feld(f.frei0);
    v.Feld(f.initialisiert);
    for (auto& s : f.seite)
        for (double& d : s) v.Feld(d);
    v.Feld(f.wanddicke1);
    v.Feld(f.wanddicke2);
    v.Feld(f.ausrichtung);
    v.Feld(f.gespiegelt);
    for (int32_t& t : f.hlText) v.Feld(t);
}

template <class V> void Felder(V& v, DACH_Struktur& d) {
    Felder(v, d.gen);
    v.Feld(d.art);
    int32_t pad = 0;
    v.Feld(pad);
    Felder(v, d.form);
    for (double* x : {&d.fussMassA, &d.fussMassB, &d.fussKervenTiefe, &d.fussKervenWinkel, &d.aufbauhoehe}) v.Feld(*x);
    for (int32_t* i : {&d.holzkonstruktionFest, &d.pfettenkoepfeUeberstehend, &d.fussausbildung,
                       &d.fussausbildungSchraeg, &d.fussausbildungKerve})
        v.Feld(*i);
    v.Feld(d.weitere);
    v.Feld(d.konturAnzahl);
    v.Zeiger(d.kontur);
    v.Feld(d.traufAnzahl);
    v.Zeiger(d.traufen);
    v.Feld(d.traufBloecke);
    v.Zeiger(d.aussen);
    v.Zeiger(d.innen);
    v.Zeiger(d.gauben);
    v.Zeiger(d.clip);
    v.Feld(d.zusatzBalkenAnzahl);
    v.Zeiger(d.zusatzBalken);
    v.Feld(d.zusatzBalkenBloecke);
    v.Feld(d.innenVariante);
    v.Feld(d.balkenAnzahl);
    v.Zeiger(d.balken);
    v.Feld(d.balkenBloecke);
    for (int32_t* i : {&d.aktuelleTraufe, &d.wort1196, &d.vorschau, &d.vollVorschau, &d.neuBerechnen}) v.Feld(*i);
    v.Feld(pad);
}

template <class V> void Felder(V& v, DACH_Knick& k) {
    v.Feld(k.art);
    v.Feld(k.frei4);
    v.Feld(k.referenz);
    v.Feld(k.frei20);
    for (double* d : {&k.neigung, &k.hoehe, &k.abstandKniestock, &k.wert80, &k.wert88, &k.wert96, &k.wert104,
                      &k.radius, &k.wert120, &k.wert128, &k.halbeSpannweite})
        v.Feld(*d);
    v.Feld(k.frei144);
}

template <class V> void Felder(V& v, DACH_Konturseite& s) {
    int32_t pad = 0;
    v.Feld(s.index);
    v.Feld(pad);
    v.Feld(s.ueberstand);
    v.Feld(s.knickAnzahl);
    v.Zeiger(s.knicke);
    for (double& d : s.p1) v.Feld(d);
    for (double& d : s.p2) v.Feld(d);
}

template <class V> void Felder(V& v, DACH_Flaeche& f) {
    for (int32_t* i : {&f.art, &f.unterart, &f.ersteKante, &f.kantenAnzahl, &f.ebene, &f.konturseite, &f.vater, &f.gaube,
                       &f.marker, &f.sichtbar})
        v.Feld(*i);
    v.Zeiger(f.ecken);
    v.Feld(f.sparrenVerlegt);
    v.Feld(f.frei48);
    v.Feld(f.neigung);
    for (double& d : f.normale) v.Feld(d);
    v.Feld(f.flaeche);
    v.Feld(f.frei96);
}

template <class V> void Felder(V& v, DACH_Kante& k) {
    for (int32_t* i : {&k.art, &k.start, &k.ende, &k.flaeche, &k.nachbar, &k.wort20, &k.partner}) v.Feld(*i);
    v.Feld(k.frei28);
}

template <class V> void Felder(V& v, DACH_Punkt& p) {
    v.Feld(p.x);
    v.Feld(p.y);
    v.Feld(p.z);
}

template <class V> void Felder(V& v, DachHaut& h) {
    v.Feld(h.flaechenAnzahl);
    v.Zeiger(h.flaechen);
    v.Feld(h.flaechenBloecke);
    v.Feld(h.kantenAnzahl);
    v.Zeiger(h.kanten);
    v.Feld(h.kantenBloecke);
    v.Feld(h.punkteAnzahl);
    v.Zeiger(h.punkte);
    v.Feld(h.punkteBloecke);
}

template <class V> void Felder(V& v, DACH_Balken& b) {
    v.Feld(b.typ);
    v.Feld(b.reserviert);
    v.Feld(b.flaeche);
    for (float& f : b.anfang) v.Feld(f);
    for (float& f : b.ende) v.Feld(f);
    for (float* f : {&b.laenge, &b.richtung, &b.neigung, &b.drehung, &b.breite, &b.hoehe}) v.Feld(*f);
    if (b.typ != kBalkenFrei) {
        for (float& f : b.schnitt) v.Feld(f);
        return;
    }
    // A user beam keeps its outlines, marker and name where other kinds keep their cuts.
    v.Feld(b.n);
    v.Zeiger(b.umrissA1);
    v.Zeiger(b.umrissA2);
    v.Feld(b.m);
    v.Zeiger(b.umrissB1);
    v.Zeiger(b.umrissB2);
    v.Feld(b.art);
    v.Zeiger(b.daten);
    v.Feld(b.datenLaenge);
    for (int i = 9; i < 18; ++i) v.Feld(b.schnitt[i]);
}

template <class V> void Felder(V& v, tDlgTextureProps& t) {
    v.Feld(t.textured);
    for (float* f : {&t.red, &t.green, &t.blue, &t.xRepeat, &t.yRepeat, &t.rotation, &t.shiftU, &t.shiftV}) v.Feld(*f);
    v.Feld(t.originalSize);
    v.Feld(t.hasOwnSize);
    v.Feld(t.textureWidth);
    v.Feld(t.textureHeight);
}

template <class R> void Schreiben(Schreiber& s, const R& r) {
    R kopie = r;
    Felder(s, kopie);
}

constexpr size_t kKonturseite = 56, kKnick = 152, kFlaeche = 112, kKante = 36, kPunkt = 24, kBalken = 132, kTex = 52;

void FloatsSchreiben(Schreiber& s, const float* f, int32_t punkte) {
    for (int32_t i = 0; i < 3 * punkte; ++i) s.F32(f ? f[i] : 0.0f);
}

// The blocks of 100 a list of n elements needs.
int32_t BloeckeFuer(int32_t n) { return n > 0 ? (n + 99) / 100 : 0; }

void HautSchreiben(Schreiber& s, const DachHaut& h) {
    s.I32(36);
    // Block counters as the counts need them: copies of a skin grow by a spare block.
    DachHaut kopf = h;
    kopf.flaechenBloecke = BloeckeFuer(h.flaechenAnzahl);
    kopf.kantenBloecke = BloeckeFuer(h.kantenAnzahl);
    kopf.punkteBloecke = BloeckeFuer(h.punkteAnzahl);
    Schreiben(s, kopf);
    if (h.flaechenAnzahl <= 0 || h.kantenAnzahl <= 0 || h.punkteAnzahl <= 0) return;
    s.I32(static_cast<int32_t>(kFlaeche));
    for (int32_t i = 0; i < h.flaechenAnzahl; ++i) Schreiben(s, h.flaechen[i]);
    s.I32(static_cast<int32_t>(kKante));
    for (int32_t i = 0; i < h.kantenAnzahl; ++i) Schreiben(s, h.kanten[i]);
    s.I32(static_cast<int32_t>(kPunkt));
    for (int32_t i = 0; i < h.punkteAnzahl; ++i) Schreiben(s, h.punkte[i]);
}

// The block as a reader will hold it: the words that reading empties or sets (eave contour,
// interior variant, current eave and the editing words behind it, the recompute flag, the
// mansard state) are written as reading leaves them, and list block counters as the counts
// need them, so that equal roofs give equal records whether or not they were computed.
DACH_Struktur GespeicherterBlock(const DACH_Struktur& d) {
    DACH_Struktur k = d;
    k.traufAnzahl = k.traufBloecke = 0;
    k.innenVariante = 0;
    k.aktuelleTraufe = k.wort1196 = k.vorschau = k.vollVorschau = 0;
    k.neuBerechnen = 1;
    k.gen.mansardZustand = 0;
    k.zusatzBalkenBloecke = BloeckeFuer(k.zusatzBalkenAnzahl);
    k.balkenAnzahl = d.gen.balkenGespeichert == 1 ? d.balkenAnzahl : 0;
    k.balkenBloecke = BloeckeFuer(k.balkenAnzahl);
    return k;
}

void DachSchreiben(Schreiber& s, const DACH_Struktur& d) {
    s.Bytes(kTag07, 12);
    DACH_Struktur block = GespeicherterBlock(d);
    Schreiben(s, block);
    for (int32_t i = 0; i < d.konturAnzahl; ++i) {
        Schreiben(s, d.kontur[i]);
        for (int32_t k = 0; k < d.kontur[i].knickAnzahl; ++k) Schreiben(s, d.kontur[i].knicke[k]);
    }
    for (int32_t i = 0; i < d.zusatzBalkenAnzahl; ++i) Schreiben(s, d.zusatzBalken[i]);
    if (d.art == kDachSolid) {
        HautSchreiben(s, *d.aussen);
        HautSchreiben(s, *d.innen);
    }
    if (d.gen.balkenGespeichert == 1) {
        s.I32(static_cast<int32_t>(kBalken));
        s.I32(12);
        s.I32(d.balkenAnzahl);
        for (int32_t i = 0; i < d.balkenAnzahl; ++i) {
            const DACH_Balken& b = d.balken[i];
            Schreiben(s, b);
            if (b.typ != 62) continue;
            FloatsSchreiben(s, b.umrissA1, b.n);
            FloatsSchreiben(s, b.umrissA2, b.n);
            FloatsSchreiben(s, b.umrissB1, b.m);
            FloatsSchreiben(s, b.umrissB2, b.m);
            s.I32(b.daten ? b.datenLaenge : 0);
            if (b.daten && b.datenLaenge > 0) s.Bytes(b.daten, static_cast<size_t>(b.datenLaenge));
        }
    }
    for (int32_t i = 0; d.gen.texProps && i < d.gen.texPropsAnzahl; ++i) Schreiben(s, d.gen.texProps[i]);
}
}  // namespace dachsatz

namespace dachsatz {
const char* const kTags[] = {"Dach-V07.00", "Dach-V05.03", "Dach-V05.00", "Dach-V04.00",
                             "Dach-V02.00", "Dach-V01.00", "Dach-V00.99"};

// The version's position in kTags (0 current), or -1 for a tag that is not a roof record.
int Version(const uint8_t* tag) {
    if (tag[11] != 0) return -1;
    for (int v = 0; v < 7; ++v)
        if (std::memcmp(tag, kTags[v], 12) == 0) return v;
    return -1;
}

bool FloatsLesen(Leser& l, int32_t punkte, float** ziel) {
    *ziel = nullptr;
    if (punkte <= 0) return true;
    if (static_cast<size_t>(punkte) > l.Rest() / 12) return false;
    *ziel = new (std::nothrow) float[static_cast<size_t>(punkte) * 3];
    if (!*ziel) return false;
    for (int32_t i = 0; i < 3 * punkte; ++i) l.Feld((*ziel)[i]);
    return !l.Fehler();
}

bool HautLesen(Leser& l, DachHaut* ziel) {
    int32_t groesse = 0;
    if (!l.I32(&groesse) || groesse != 36) return false;
    DachHaut h;
    Felder(l, h);
    if (l.Fehler()) return false;
    if (h.flaechenAnzahl <= 0 || h.kantenAnzahl <= 0 || h.punkteAnzahl <= 0) return true;
    int32_t g = 0;
    int err = 0;
    if (!l.I32(&g) || g != static_cast<int32_t>(kFlaeche) || static_cast<size_t>(h.flaechenAnzahl) > l.Rest() / kFlaeche)
        return false;
    for (int32_t i = 0; i < h.flaechenAnzahl; ++i) {
        DACH_Flaeche* f = pDachFlaechenZeiger(i, ziel, &err);
        if (!f) return false;
        Felder(l, *f);
        f->ecken = nullptr;
        ziel->flaechenAnzahl = i + 1;
    }
    if (!l.I32(&g) || g != static_cast<int32_t>(kKante) || static_cast<size_t>(h.kantenAnzahl) > l.Rest() / kKante)
        return false;
    for (int32_t i = 0; i < h.kantenAnzahl; ++i) {
        DACH_Kante* k = pDachKantenZeiger(i, ziel, &err);
        if (!k) return false;
        Felder(l, *k);
        ziel->kantenAnzahl = i + 1;
    }
    if (!l.I32(&g) || g != static_cast<int32_t>(kPunkt) || static_cast<size_t>(h.punkteAnzahl) > l.Rest() / kPunkt)
        return false;
    for (int32_t i = 0; i < h.punkteAnzahl; ++i) {
        DACH_Punkt* p = pDachPunktZeiger(i, ziel, &err);
        if (!p) return false;
        Felder(l, *p);
        ziel->punkteAnzahl = i + 1;
    }
    // The edges and faces name points and edges by index: refuse a skin whose indices stray.
    for (int32_t i = 0; i < ziel->kantenAnzahl; ++i) {
        const DACH_Kante& k = ziel->kanten[i];
        if (k.start < 0 || k.start >= ziel->punkteAnzahl || k.ende < 0 || k.ende >= ziel->punkteAnzahl) return false;
    }
    for (int32_t i = 0; i < ziel->flaechenAnzahl; ++i) {
        const DACH_Flaeche& f = ziel->flaechen[i];
        if (f.ersteKante < 0 || f.kantenAnzahl < 0 || f.ersteKante + f.kantenAnzahl > ziel->kantenAnzahl) return false;
    }
    return !l.Fehler();
}

bool BalkenLesen(Leser& l, DACH_Struktur* d) {
    int32_t groesse = 0, punkt = 0, anzahl = 0;
    if (!l.I32(&groesse) || !l.I32(&punkt) || !l.I32(&anzahl)) return false;
    if (groesse != static_cast<int32_t>(kBalken) || punkt != 12 || anzahl < 0 ||
        static_cast<size_t>(anzahl) > l.Rest() / kBalken)
        return false;
    int err = 0;
    for (int32_t i = 0; i < anzahl; ++i) {
        DACH_Balken* b = pDachBalkenZeiger(i, d, &err);
        if (!b) return false;
        *b = DACH_Balken{};
        Felder(l, *b);
        d->balkenAnzahl = i + 1;
        if (l.Fehler()) return false;
        if (b->typ != kBalkenFrei) continue;
        if (b->n < 0 || b->m < 0) return false;
        if (!FloatsLesen(l, b->n, &b->umrissA1) || !FloatsLesen(l, b->n, &b->umrissA2) ||
            !FloatsLesen(l, b->m, &b->umrissB1) || !FloatsLesen(l, b->m, &b->umrissB2))
            return false;
        int32_t laenge = 0;
        if (!l.I32(&laenge) || laenge < 0 || static_cast<size_t>(laenge) > l.Rest()) return false;
        b->datenLaenge = laenge;
        if (laenge > 0) {
            b->daten = new (std::nothrow) uint8_t[laenge];
            if (!b->daten || !l.Bytes(b->daten, static_cast<size_t>(laenge))) return false;
        }
    }
    return true;
}

// Older barrel records kept the rise at form offset 56; the barrel now runs through a radius.
void BarrelUmstellen(DACH_Struktur* d) {
    DACH_Formparameter& f = d->form;
    const double spann = d->konturAnzahl == 4 ? DachTonnenSpannweite(d) : 0;
    const double stich = f.seite[1][2];
    if (std::fabs(spann) <= 1e-6 || std::fabs(stich) <= 1e-6) return;
    const double halb = f.seite[0][0] + spann / 2;
    f.seite[1][2] = f.seite[0][2];
    f.seite[2][1] = 0.25;
    f.seite[0][1] = (halb * halb + stich * stich) / (2 * stich);
    DachTonnendachErzeugen(d);
}

// Reads a roof record into a new block; null for anything damaged.
DACH_Struktur* DachLesen(const uint8_t* q, size_t n, DACH_Struktur* d) {
    Leser l(q, n);
    uint8_t tag[12];
    if (!l.Bytes(tag, 12)) return nullptr;
    const int version = Version(tag);
    if (version < 0) return nullptr;
    DachHaut* aussen = d->aussen;
    DachHaut* innen = d->innen;
    DACH_Gaubenliste* gauben = d->gauben;
    DACH_Clippolygone* clip = d->clip;
    tDlgTextureProps* tex = d->gen.texProps;
    Felder(l, *d);
    d->aussen = aussen;
    d->innen = innen;
    d->gauben = gauben;
    d->clip = clip;
    d->gen.texProps = tex;
    const int32_t texAnzahl = d->gen.texPropsAnzahl;
    d->gen.texPropsAnzahl = tex ? 4 : 0;
    const int32_t konturen = d->konturAnzahl;
    const int32_t zusatz = version == 0 ? d->zusatzBalkenAnzahl : 0;
    d->konturAnzahl = 0;
    d->traufAnzahl = d->traufBloecke = 0;
    d->zusatzBalkenAnzahl = d->zusatzBalkenBloecke = 0;
    d->balkenAnzahl = d->balkenBloecke = 0;
    d->aktuelleTraufe = d->wort1196 = d->vorschau = d->vollVorschau = 0;
    d->innenVariante = 0;
    d->neuBerechnen = 1;
    if (l.Fehler() || konturen <= 0 || static_cast<size_t>(konturen) > l.Rest() / kKonturseite) return nullptr;
    d->kontur = new (std::nothrow) DACH_Konturseite[konturen]();
    if (!d->kontur) return nullptr;
    for (int32_t i = 0; i < konturen; ++i) {
        DACH_Konturseite& s = d->kontur[i];
        Felder(l, s);
        const int32_t k = s.knickAnzahl;
        s.knickAnzahl = 0;
        if (l.Fehler() || k < 1 || static_cast<size_t>(k) > l.Rest() / kKnick) return nullptr;
        s.knicke = new (std::nothrow) DACH_Knick[k]();
        if (!s.knicke) return nullptr;
        d->konturAnzahl = i + 1;
        for (int32_t b = 0; b < k; ++b) Felder(l, s.knicke[b]);
        s.knickAnzahl = k;
    }
    int err = 0;
    if (zusatz < 0 || static_cast<size_t>(zusatz) > l.Rest() / kBalken) return nullptr;
    for (int32_t i = 0; i < zusatz; ++i) {
        DACH_Balken* b = pDachZusatzBalkenZeiger(i, d, &err);
        if (!b) return nullptr;
        Felder(l, *b);
        b->n = b->m = b->datenLaenge = 0;
        d->zusatzBalkenAnzahl = i + 1;
    }
    if (d->art == kDachSolid) {
        if (!HautLesen(l, d->aussen) || !HautLesen(l, d->innen)) return nullptr;
        OeffnungsRingeErneuern(d->aussen, d->gen.eindeckungsdicke, &err);
    }
    if (d->gen.balkenGespeichert == 1 && !BalkenLesen(l, d)) return nullptr;
    if (l.Rest() > 0 && texAnzahl == 4 && tex) {
        if (l.Rest() < 4 * kTex) return nullptr;
        for (int s = 0; s < 4; ++s) Felder(l, tex[s]);
    } else {
        DachTexPropsFreigeben(&d->gen);
    }
    d->gen.mansardZustand = 0;
    d->gen.holzModell1 = d->gen.holzModell2 = nullptr;
    if (l.Fehler() || l.Rest() != 0) return nullptr;
    // Fix-ups of older versions.
    if (version == 5 || version == 6) {
        DachKonstruktionVorgeben(&d->gen, &err);
        DachHolzSchalterLoeschen(&d->gen);
        d->gen.hoeheOKKehlbalken = d->gen.mittelpfetten1;
    }
    if (version == 4) d->gen.hoeheOKKehlbalken = d->gen.mittelpfetten1;
    if (version >= 3) {
        d->gen.wert112 = d->gen.sparrendicke - 3;
        d->gen.wert104 = 5;
    }
    if (version >= 1) {
        d->gen.wert120 = 0.25;
        // A barrel the form values no longer give keeps the sides it was stored with.
        if (d->art == kDachTonne) BarrelUmstellen(d);
    }
    return d;
}
}  // namespace dachsatz

OVDACH_API int32_t Zozo32FromHandle(DACH_Struktur* roof, void* buffer, int32_t* size) {
    try {
        if (!size) return 0;
        const int32_t erwartet = *size;
        *size = 0;
        if (!DachLebt(roof) || roof->konturAnzahl <= 0 || !roof->kontur) return 0;
        dachsatz::Schreiber zaehler(nullptr, 0);
        dachsatz::DachSchreiben(zaehler, *roof);
        const size_t groesse = zaehler.Position();
        int32_t ok = 1;
        if (buffer) {
            dachsatz::Schreiber s(static_cast<uint8_t*>(buffer), static_cast<size_t>(erwartet > 0 ? erwartet : 0));
            if (static_cast<size_t>(erwartet) < groesse) ok = 0;
            else {
                dachsatz::DachSchreiben(s, *roof);
                ok = (s.Position() == groesse && !s.Uebergelaufen()) ? 1 : 0;
            }
        }
        *size = static_cast<int32_t>(groesse);
        // The timber model is made again from the roof when it is needed.
        roof->gen.mansardZustand = 0;
        DachWRoofFreigeben(roof);
        return ok;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t Zozo32MakeHandle(DACH_Struktur** handle, const void* record, int32_t size) {
    try {
        if (handle) *handle = nullptr;
        if (!handle || !record || size < 12) return 0;
        DACH_Struktur* neu = DachNeuerBlock();
        if (!neu) return 0;
        if (!dachsatz::DachLesen(static_cast<const uint8_t*>(record), static_cast<size_t>(size), neu)) {
            DachVernichten(neu);
            return 0;
        }
        *handle = neu;
        return 1;
    } catch (...) {
        return 0;
    }
}

// ---- general settings record ------------------------------------------------------------------

namespace dachsatz {
void GenerellesSchreiben(Schreiber& s, const DACH_Generelles& g, const std::string* namen, bool mitTex) {
    s.Bytes(kTag07, 12);
    Schreiben(s, g);
    for (int k = 0; k < 4; ++k) {
        s.I32(static_cast<int32_t>(namen[k].size() + 1));
        s.Bytes(namen[k].c_str(), namen[k].size() + 1);
    }
    if (mitTex)
        for (int32_t i = 0; g.texProps && i < g.texPropsAnzahl; ++i) Schreiben(s, g.texProps[i]);
}
}  // namespace dachsatz

OVDACH_API int32_t Zozo32GroesseGenerelles(int32_t* size) {
    if (!size) return 0;
    int err = 0;
    DACH_Generelles* g = DachAktuelleGenerelles(&err);
    int32_t n = 732;
    for (int k = 0; k < 4; ++k) n += 4 + static_cast<int32_t>(DachTexturNamen()[k].size()) + 1;
    if (g && g->texProps) n += 52 * g->texPropsAnzahl;
    *size = n;
    return 1;
}

OVDACH_API int32_t Zozo32SchreibeGenerelles(void* buffer, int32_t size) {
    try {
        if (!buffer || size <= 11) return 0;
        int err = 0;
        DACH_Generelles* g = DachAktuelleGenerelles(&err);
        if (!g) return 0;
        dachsatz::Schreiber ohne(nullptr, 0);
        dachsatz::GenerellesSchreiben(ohne, *g, DachTexturNamen(), false);
        const bool mitTex = static_cast<size_t>(size) > ohne.Position();
        dachsatz::Schreiber s(static_cast<uint8_t*>(buffer), static_cast<size_t>(size));
        dachsatz::GenerellesSchreiben(s, *g, DachTexturNamen(), mitTex);
        return (!s.Uebergelaufen() && s.Position() == static_cast<size_t>(size)) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t Zozo32LiesGenerelles(const void* buffer, int32_t size) {
    try {
        if (!buffer || size < 12) return 0;
        dachsatz::Leser l(static_cast<const uint8_t*>(buffer), static_cast<size_t>(size));
        uint8_t tag[12];
        l.Bytes(tag, 12);
        const int v = dachsatz::Version(tag);
        // Settings records exist in four versions; V07.00 and V01.00 carry the texture names.
        if (v != 0 && v != 4 && v != 5 && v != 6) return 0;
        DACH_Generelles g;
        dachsatz::Felder(l, g);
        std::string namen[4];
        if (v == 0 || v == 5) {
            for (std::string& n : namen) {
                int32_t laenge = 0;
                if (!l.I32(&laenge) || laenge < 1 || static_cast<size_t>(laenge) > l.Rest()) return 0;
                std::vector<char> b(static_cast<size_t>(laenge));
                l.Bytes(b.data(), b.size());
                n.assign(b.data(), std::strlen(b.data()) < b.size() ? std::strlen(b.data()) : b.size());
            }
        }
        tDlgTextureProps tex[4] = {};
        int32_t texAnzahl = 0;
        if (l.Rest() > 0) {
            const int32_t gespeichert = g.texPropsAnzahl;
            if (gespeichert < 0 || static_cast<size_t>(gespeichert) > l.Rest() / 52) return 0;
            for (int32_t i = 0; i < gespeichert; ++i) {
                tDlgTextureProps t;
                dachsatz::Felder(l, t);
                if (i < 4) tex[i] = t;
            }
            texAnzahl = std::min(gespeichert, 4);
        }
        if (l.Fehler() || l.Rest() != 0) return 0;
        if (v == 5 || v == 6) {
            int err = 0;
            const double okKehl = g.hoeheOKKehlbalken;
            DachKonstruktionVorgeben(&g, &err);
            g.hoeheOKKehlbalken = okKehl;
            DachHolzSchalterLoeschen(&g);
        }
        if ((v == 4 || v == 5 || v == 6) && g.hoeheOKKehlbalken < 0.1) g.hoeheOKKehlbalken = g.mittelpfetten1;
        DachHolzmasseErgaenzen(&g);
        // Only now, with the record read whole, does it become the library's settings.
        int err = 0;
        DachAktuelleGenerelles(&err);
        g.texProps = nullptr;
        g.texPropsAnzahl = 0;
        Zozo32SetzeGenerelles(&g);
        DACH_Generelles* aktuell = DachAktuelleGenerelles(&err);
        for (int32_t i = 0; aktuell && i < texAnzahl; ++i) aktuell->texProps[i] = tex[i];
        if (aktuell) aktuell->texPropsAnzahl = texAnzahl > 0 ? 4 : 0;
        if (v == 0 || v == 5)
            for (int k = 0; k < 4; ++k) DachTexturNamen()[k] = namen[k];
        return 1;
    } catch (...) {
        return 0;
    }
}
