// Timber lists: the bill of a roof's timber by kind, section and rounded length, with its names
// table, sorting, the list file, and the raw per-member lists some callers ask for by code.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "DachIntern.h"
#include "DachTexte.h"
#include "DadaZad.h"
#include "DadaZadIntern.h"
#include "HolzIntern.h"

namespace dadazadliste {
constexpr int32_t kNamenMax = 212;
struct Namen {
    char text[kNamenMax][128] = {};
    int32_t anzahl = 0;
};
Namen& Tabelle() {
    static Namen n;
    return n;
}

// The eleven fixed names come from the dialog library's texts.
void FesteLaden() {
    Namen& n = Tabelle();
    std::memset(n.text, 0, sizeof n.text);
    for (int i = 0; i < 11; ++i) std::strncpy(n.text[i], DachText(62057 + i), 127);
    n.anzahl = 11;
}

void Zuruecksetzen() { Tabelle().anzahl = 0; }

int32_t FesteArt(int32_t typ) {
    switch (typ) {
    case kBalkenSparren: return 1;
    case kBalkenWechsel: return 2;
    case kBalkenFuellholz: return 3;
    case kBalkenGratsparren: return 4;
    case kBalkenVerfallgrat: return 5;
    case kBalkenKehlsparren: return 6;
    case kBalkenKehlbohle: return 7;
    case kBalkenFusspfette: return 8;
    case kBalkenMittelpfette: return 9;
    case kBalkenFirstpfette: return 10;
    case kBalkenKehlbalken: return 11;
    default: return 0;
    }
}
}  // namespace dadazadliste

OVDACH_API const char* cDadaZadGetBalkenBezeichnung(int32_t i) {
    dadazadliste::Namen& n = dadazadliste::Tabelle();
    if (n.anzahl == 0) dadazadliste::FesteLaden();
    if (i < 0 || i >= n.anzahl) return "";
    return n.text[i];
}

int32_t DadaZadBalkenBezeichnungSuchen(const char* name) {
    char kopie[128] = {};
    std::strncpy(kopie, name ? name : "NoName", 127);
    dadazadliste::Namen& n = dadazadliste::Tabelle();
    if (n.anzahl == 0) dadazadliste::FesteLaden();
    // Free members never take a fixed kind, even when named like one.
    for (int32_t i = 11; i < n.anzahl; ++i)
        if (std::strncmp(n.text[i], kopie, 128) == 0) return i + 1;
    const int32_t i = std::max<int32_t>(11, n.anzahl);
    if (i >= dadazadliste::kNamenMax) return 0;
    std::memcpy(n.text[i], kopie, 128);
    n.anzahl = i + 1;
    return n.anzahl;
}

int32_t DadaZadBalkenGeometrie(const DACH_Balken& b, double* breite, double* dicke, DachPolyListen* l) {
    *breite = holz::Runden(b.breite) * 0.01;
    *dicke = holz::Runden(b.hoehe) * 0.01;
    int err = 0;
    int32_t art = dadazadliste::FesteArt(b.typ);
    switch (b.typ) {
    case kBalkenSparren: SparrenPolyElement(b, l, &err); break;
    case kBalkenGratsparren:
    case kBalkenKehlsparren:
    case kBalkenVerfallgrat: GratsparrenPolyElemente(b, l, &err); break;
    case kBalkenFirstpfette:
    case kBalkenFusspfette:
    case kBalkenMittelpfette: PfettePolyElementErzeugen(b, l, &err); break;
    case kBalkenKehlbalken: KehlbalkenPolyElement(b, l, &err); break;
    case kBalkenKehlbohle: KehlbohlePolyElement(b, l, &err); break;
    case kBalkenWechsel:
    case kBalkenFuellholz: WechselPolyElement(b, l, &err); break;
    case kBalkenFrei:
        if (b.n <= 0 || b.art == 9876) return 0;
        art = DadaZadBalkenBezeichnungSuchen(b.daten && b.datenLaenge > 0 ? reinterpret_cast<const char*>(b.daten)
                                                                          : nullptr);
        if (art) FreibalkenInPolyElemente(b, l, &err);
        break;
    default: return 0;
    }
    return art;
}

double DadaZadBalkenLaenge(const DachPolyListen& l) {
    if (l.elemente.empty()) return -1000;
    double lo = 1e300, hi = -1e300;
    for (const DachPolyElement& e : l.elemente) {
        if (e.ersteKoor < 0 || e.ersteKoor + e.koorAnzahl > static_cast<int32_t>(l.koor.size())) return -1000;
        for (int32_t k = 0; k < e.koorAnzahl; ++k) {
            const DachPolyKoor& c = l.koor[e.ersteKoor + k];
            lo = std::min({lo, c.oben[0], c.unten[0]});
            hi = std::max({hi, c.oben[0], c.unten[0]});
        }
    }
    return hi - lo;
}

namespace dadazadliste {
struct Aufbau {
    std::vector<DACH_HolzlistenEintrag> eintraege;
    std::vector<int32_t> material;
    std::vector<std::string> materialien;
    size_t passAnfang = 0;
    double schritt = -1;

    void Eintragen(int32_t art, const std::string& mat, double w, double t, double l) {
        int32_t m = 0;
        while (m < static_cast<int32_t>(materialien.size()) && materialien[m] != mat) ++m;
        if (m == static_cast<int32_t>(materialien.size())) materialien.push_back(mat.substr(0, 127));
        if (schritt >= -0.99) {
            if (std::fabs(schritt) > 1e-6) l = (std::floor(l / schritt) + 1) * schritt;
            for (size_t i = passAnfang; i < eintraege.size(); ++i) {
                DACH_HolzlistenEintrag& e = eintraege[i];
                if (e.art != art || material[i] != m) continue;
                if (std::fabs(holz::Runden(e.breite) - holz::Runden(w)) <= 1e-4 &&
                    std::fabs(holz::Runden(e.dicke) - holz::Runden(t)) <= 1e-4 &&
                    std::fabs(holz::Runden(e.laenge) - holz::Runden(l)) <= 1e-4) {
                    ++e.anzahl;
                    return;
                }
            }
        }
        DACH_HolzlistenEintrag e;
        e.art = art, e.anzahl = 1;
        e.breite = static_cast<float>(w), e.dicke = static_cast<float>(t), e.laenge = static_cast<float>(l);
        std::strncpy(e.name, cDadaZadGetBalkenBezeichnung(art - 1), 127);
        eintraege.push_back(e);
        material.push_back(m);
    }
};

bool Uebergeben(const Aufbau& a, DACH_Holzliste* liste, DACH_Holzmaterialien* mat) {
    const size_t n = a.eintraege.size();
    liste->eintraege = new (std::nothrow) DACH_HolzlistenEintrag[n ? n : 1];
    liste->reihenfolge = new (std::nothrow) int32_t[n ? n : 1];
    if (!liste->eintraege || !liste->reihenfolge) return false;
    for (size_t i = 0; i < n; ++i) liste->eintraege[i] = a.eintraege[i], liste->reihenfolge[i] = static_cast<int32_t>(i);
    liste->anzahl = static_cast<int32_t>(n);
    if (!mat) return true;
    mat->index = new (std::nothrow) int32_t[n ? n : 1];
    mat->namen = new (std::nothrow) char[a.materialien.size() ? a.materialien.size() : 1][128];
    if (!mat->index || !mat->namen) return false;
    for (size_t i = 0; i < n; ++i) mat->index[i] = a.material[i];
    mat->eintragAnzahl = static_cast<int32_t>(n);
    for (size_t i = 0; i < a.materialien.size(); ++i) {
        std::memset(mat->namen[i], 0, 128);
        std::strncpy(mat->namen[i], a.materialien[i].c_str(), 127);
    }
    mat->materialAnzahl = static_cast<int32_t>(a.materialien.size());
    return true;
}

int32_t NormaleListe(DACH_Struktur* d, DACH_Holzliste* liste, DACH_Holzmaterialien* mat) {
    if (d->balkenAnzahl <= 0) return 1;
    Aufbau a;
    a.schritt = liste->runden == 0 ? -1.0 : static_cast<double>(liste->schritt);
    a.eintraege.reserve(static_cast<size_t>(d->balkenAnzahl));
    const int32_t typen[] = {kBalkenSparren,    kBalkenWechsel,    kBalkenFuellholz,    kBalkenGratsparren,
                             kBalkenVerfallgrat, kBalkenKehlsparren, kBalkenKehlbohle,    kBalkenKehlbalken,
                             kBalkenFusspfette, kBalkenMittelpfette, kBalkenFirstpfette, kBalkenFrei};
    for (int32_t typ : typen) {
        Zuruecksetzen();
        a.passAnfang = a.eintraege.size();
        for (int32_t i = 0; i < d->balkenAnzahl; ++i) {
            const DACH_Balken& b = d->balken[i];
            if (b.typ != typ) continue;
            double w = 0, t = 0;
            DachPolyListen l;
            const int32_t art = DadaZadBalkenGeometrie(b, &w, &t, &l);
            if (art == 0) continue;
            const double laenge = DadaZadBalkenLaenge(l) * 0.01;
            if (laenge <= 0.01) continue;
            a.Eintragen(art, "", w, t, laenge);
        }
    }
    return Uebergeben(a, liste, mat) ? 1 : 0;
}

// One entry per member, with values the code asks for.
int32_t SonderListe(int code, DACH_Struktur* d, DACH_Holzliste* liste) {
    std::vector<DACH_HolzlistenEintrag> e;
    const auto dateiBalken = [d]() {
        std::vector<const DACH_Balken*> r;
        for (int32_t i = 0; i < d->balkenAnzahl; ++i)
            if (d->balken[i].typ == kBalkenFrei && d->balken[i].art == 9876) r.push_back(&d->balken[i]);
        return r;
    };
    if (code == -6) {
        const DACH_Balken* rahmen = nullptr;
        for (int32_t i = 0; i < d->balkenAnzahl && !rahmen; ++i)
            if (d->balken[i].typ == kBalkenFrei && d->balken[i].art == 9877) rahmen = &d->balken[i];
        DACH_HolzlistenEintrag x, y;
        x.laenge = rahmen ? rahmen->anfang[0] : 1, x.breite = rahmen ? rahmen->anfang[1] : 0;
        x.dicke = rahmen ? rahmen->anfang[2] : 0;
        y.laenge = rahmen ? rahmen->ende[0] : 0, y.breite = rahmen ? rahmen->ende[1] : 1;
        y.dicke = rahmen ? rahmen->ende[2] : 0;
        e = {x, y};
    } else if (code == -5 || code == -7) {
        const auto dateien = dateiBalken();
        if (dateien.empty()) return 0;
        int32_t n = 0;
        for (const DACH_Balken* b : dateien) n += code == -7 || DadaZadDateiBalkenSchreiben(*b);
        e.resize(static_cast<size_t>(n));
    } else if (code >= -4) {
        if (d->balkenAnzahl <= 0) return 0;
        for (int32_t i = 0; i < d->balkenAnzahl; ++i) {
            const DACH_Balken& b = d->balken[i];
            DACH_HolzlistenEintrag x;
            if (code == -2) {
                x.art = FesteArt(b.typ);
                if (x.art) x.breite = b.breite * 0.01f, x.dicke = b.hoehe * 0.01f;
                x.anzahl = b.flaeche;
            } else if (code == -3) {
                x.laenge = b.anfang[0], x.breite = b.anfang[1], x.dicke = b.anfang[2];
                x.anzahl = b.flaeche;
            } else {
                x.laenge = b.ende[0] * 0.01f, x.breite = b.ende[1] * 0.01f, x.dicke = b.ende[2] * 0.01f;
            }
            e.push_back(x);
        }
    } else {
        // The outside solid library's members: this roof has no solid object.
        return 0;
    }
    Aufbau a;
    a.eintraege = e;
    a.material.assign(e.size(), 0);
    return Uebergeben(a, liste, nullptr) ? 1 : 0;
}
}  // namespace dadazadliste

OVDACH_API int32_t DadaZadErzeugeHolzliste(DACH_Struktur* roof, DACH_Holzliste* list) {
    return DadaZadErzeugeHolzlisteM(roof, list, nullptr);
}

OVDACH_API int32_t DadaZadErzeugeHolzlisteM(DACH_Struktur* roof, DACH_Holzliste* list, DACH_Holzmaterialien* mat) {
    try {
        dadazadliste::Zuruecksetzen();
        if (!list || !roof || !DachLebt(roof)) return 0;
        list->anzahl = 0;
        list->eintraege = nullptr;
        list->reihenfolge = nullptr;
        for (int code = -9; code <= -2; ++code)
            if (std::fabs(list->schritt - code) < 1e-6) return dadazadliste::SonderListe(code, roof, list);
        return dadazadliste::NormaleListe(roof, list, mat);
    } catch (...) {
        return 0;
    }
}

namespace dadazadliste {
float Schluessel(int code, const DACH_HolzlistenEintrag& e) {
    const float w = e.breite, t = e.dicke, n = static_cast<float>(e.anzahl), l = e.laenge;
    switch (code) {
    case 2: return l;
    case 3: return t;
    case 4: return w;
    case 5: return n;
    case 6: return (w + t) * 2 * n * l + 2 * w * t;
    case 7: return n * l * w * t;
    default: return n * l;
    }
}
}  // namespace dadazadliste

OVDACH_API void DadaZadSortiereHolzliste(int32_t code, DACH_Holzliste* list) {
    if (!list || list->anzahl <= 0 || !list->eintraege || !list->reihenfolge) return;
    const int32_t n = list->anzahl;
    int32_t* o = list->reihenfolge;
    const DACH_HolzlistenEintrag* e = list->eintraege;
    if (code == 1) {
        for (int32_t i = 1; i <= n; ++i)
            for (int32_t j = i; j < n; ++j)
                if (std::strcmp(cDadaZadGetBalkenBezeichnung(e[o[i - 1]].art - 1),
                                cDadaZadGetBalkenBezeichnung(e[o[j]].art - 1)) > 0)
                    std::swap(o[i - 1], o[j]);
        return;
    }
    if (code < 2 || code > 8) return;
    // Descending within each kind; the positions of other kinds stay.
    for (int32_t art = 1; art <= dadazadliste::kNamenMax; ++art) {
        std::vector<int32_t> pos;
        for (int32_t i = 0; i < n; ++i)
            if (e[o[i]].art == art) pos.push_back(i);
        for (size_t a = 0; a < pos.size(); ++a)
            for (size_t b = a + 1; b < pos.size(); ++b)
                if (dadazadliste::Schluessel(code, e[o[pos[b]]]) > dadazadliste::Schluessel(code, e[o[pos[a]]]))
                    std::swap(o[pos[a]], o[pos[b]]);
    }
}

namespace dadazadliste {
struct Summen {
    double laenge = 0, flaeche = 0, inhalt = 0;
};

void Zeile(FILE* f, int* pos, const DACH_HolzlistenEintrag& e, Summen* s) {
    const double w = e.breite, t = e.dicke, n = e.anzahl, l = e.laenge;
    const double zus = n * l, ober = (w + t) * 2 * n * l + 2 * w * t * n, inhalt = w * t * n * l;
    std::fprintf(f, "%4d | %-22s | %6d | %6.1f | %6.1f | %6.2f |%7.2f | %8.3f | %7.3f   |\n", ++*pos,
                 cDadaZadGetBalkenBezeichnung(e.art - 1), e.anzahl, w * 100, t * 100, l, zus, ober, inhalt);
    s->laenge += zus, s->flaeche += ober, s->inhalt += inhalt;
}

// The sum lines are formats from the dialog library's texts: used only when their conversions
// are exactly those the values need, else a plain line of the sums is written.
bool FormatPasst(const char* f, const char* erwartet) {
    std::string gefunden;
    for (const char* p = f; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0123456789.", *p)) ++p;
        if (!*p) return false;
        gefunden += *p;
    }
    return gefunden == erwartet;
}

void SummenZeile(FILE* f, uint32_t id, const char* material, const Summen& s) {
    const char* fmt = DachText(id);
    if (id == 62340 && FormatPasst(fmt, "sfff"))
        std::fprintf(f, fmt, material, s.laenge, s.flaeche, s.inhalt);
    else if (id == 62341 && FormatPasst(fmt, "fff"))
        std::fprintf(f, fmt, s.laenge, s.flaeche, s.inhalt);
    else
        std::fprintf(f, "%s %7.2f m %8.3f m2 %6.3f m3\n", material, s.laenge, s.flaeche, s.inhalt);
}

FILE* Kopf(const char* pfad, int zeile) {
    FILE* f = pfad ? std::fopen(pfad, "w") : nullptr;
    if (!f) {
        DachMeldung("Kann Datei nicht erzeugen !!!", "dadazadexp", zeile);
        return nullptr;
    }
    std::fputs("\n", f);
    for (uint32_t id = 62334; id <= 62338; ++id) std::fputs(DachText(id), f);
    std::fputs(DachText(62335), f);
    return f;
}
}  // namespace dadazadliste

OVDACH_API void DadaZadHolzlisteInDatei(const char* path, DACH_Holzliste* list) {
    if (!list) return;
    FILE* f = dadazadliste::Kopf(path, 1507);
    if (!f) return;
    int pos = 0;
    dadazadliste::Summen s;
    for (int32_t i = 0; list->eintraege && list->reihenfolge && i < list->anzahl; ++i)
        dadazadliste::Zeile(f, &pos, list->eintraege[list->reihenfolge[i]], &s);
    std::fputs(DachText(62339), f);
    dadazadliste::SummenZeile(f, 62341, "", s);
    std::fputs(DachText(62339), f);
    std::fclose(f);
}

OVDACH_API void DadaZadHolzlisteInDateiM(const char* path, DACH_Holzliste* list, DACH_Holzmaterialien* mat) {
    if (!list || !mat) return;
    FILE* f = dadazadliste::Kopf(path, 1520);
    if (!f) return;
    int pos = 0;
    for (int32_t g = 0; g < mat->materialAnzahl; ++g) {
        dadazadliste::Summen s;
        for (int32_t i = 0; list->eintraege && list->reihenfolge && i < list->anzahl; ++i) {
            const int32_t k = list->reihenfolge[i];
            if (mat->index && k < mat->eintragAnzahl && mat->index[k] == g)
                dadazadliste::Zeile(f, &pos, list->eintraege[k], &s);
        }
        std::fputs(DachText(62339), f);
        dadazadliste::SummenZeile(f, 62340, mat->namen ? mat->namen[g] : "", s);
        std::fputs(DachText(62339), f);
    }
    std::fclose(f);
}

OVDACH_API void DadaZadLoescheHolzliste(DACH_Holzliste* list) { DadaZadLoescheHolzlisteM(list, nullptr); }

OVDACH_API void DadaZadLoescheHolzlisteM(DACH_Holzliste* list, DACH_Holzmaterialien* mat) {
    dadazadliste::Zuruecksetzen();
    if (list) {
        delete[] list->eintraege;
        delete[] list->reihenfolge;
        list->eintraege = nullptr;
        list->reihenfolge = nullptr;
        list->anzahl = 0;
    }
    if (mat) {
        delete[] mat->namen;
        delete[] mat->index;
        mat->namen = nullptr;
        mat->index = nullptr;
        mat->eintragAnzahl = 0;
        mat->materialAnzahl = 0;
    }
}
