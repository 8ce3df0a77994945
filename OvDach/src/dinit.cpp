// Roof standards: the built-in defaults of the general settings overridden by the settings
// file, and the set-up of the four sides of a roof made in one of the standard forms.
#include <cmath>
#include <new>
#include <string>

#include "DachIntern.h"
#include "DachTexte.h"
#include "OvUtil.h"

namespace dinit {
using Einstellungen = DachEinstellungsDatei;

std::string Nummer(const char* key, int k) { return std::string(key) + std::to_string(k); }
}  // namespace dinit

void DachGrundwerteVorgeben(DACH_Generelles* g, int* err) {
    *err = 0;
    g->sockelhoehe = 0;
    g->drempelhoehe = 20;
    g->neigung = 38;
    g->ueberstand = 50;
    g->rechteckbalkenBreite = 10;
    g->rechteckbalkenHoehe = 20;
    g->konstruktionsdicke = 20;
    g->eindeckungsdicke = 5;
    g->rinnenDurchmesser = 12;
    g->wert80 = 20;
    g->kniestockAbstand = 24;
    g->mitDachrinnen = 1;
    g->mitGesimskasten = 2;
    g->firstAbschluss = g->firstAbschluss2 = 3;
    g->wert632 = 5;
    g->wert644 = 7;
    g->gesimskastentyp = 201;
    g->sparrenkopftyp = 0;
    g->wert504 = 0;
    g->holzModus = 0;
    dinit::Einstellungen e;
    const char* s = "Dach";
    e.D(s, "Neigung", &g->neigung);
    e.D(s, "Ueberstand", &g->ueberstand);
    e.D(s, "Drempelhoehe", &g->drempelhoehe);
    e.D(s, "Konstruktionsdicke", &g->konstruktionsdicke);
    e.D(s, "Eindeckungsdicke", &g->eindeckungsdicke);
    e.Schalter(s, "mit Dachrinnen", 1, 0, &g->mitDachrinnen);
    e.Schalter(s, "mit Gesimskasten", 2, 0, &g->mitGesimskasten);
    int32_t balken;
    if (e.L(s, "mit Rechteckbalken", &balken)) g->firstAbschluss = g->firstAbschluss2 = balken != 0 ? 4 : 3;
    e.D(s, "Rechteckbalkenbreite", &g->rechteckbalkenBreite);
    e.D(s, "Rechteckbalkenhoehe", &g->rechteckbalkenHoehe);
}

void DachKonstruktionVorgeben(DACH_Generelles* g, int* err) {
    *err = 0;
    g->sparrenbreite = 8;
    g->sparrendicke = 16;
    g->pfettenbreite = 20;
    g->pfettendicke = 26;
    g->fusspfettenbreite = 12;
    g->fusspfettendicke = 14;
    g->firstbreite = 16;
    g->firstdicke = 22;
    g->gratsparrenbreite = 12;
    g->gratsparrendicke = 20;
    g->sparrenabstand = 80;
    g->abstandOrtgang = 10;
    g->kehlbalkenbreite = 8;
    g->kehlbalkendicke = 20;
    g->verjuengungLaenge = 40;
    g->verjuengungTiefe = 5;
    g->stirnHoehe = 12;
    g->stirnNeigung = 45;
    g->mittelpfetten1 = 255;
    g->mittelpfetten2 = 0;
    g->wert336 = 60;
    g->pfettenueberstand = 50;
    g->schnitthoehe = 280;
    g->kehlbohlenbreite = 16;
    g->kehlbohlendicke = 8;
    g->hoeheOKKehlbalken = g->mittelpfetten1;
    g->pfettenkoepfeSichtbar = 0;
    g->mitSparren = g->mitGratKehlsparren = g->mitFusspfetten = 1;
    g->mitMittelpfetten = g->mitFirstpfetten = g->mitKehlbalken = 1;
    g->horizontalBegrenzen = 0;
    g->transparent = 0;
    g->wert644 = 7;
    dinit::Einstellungen e;
    const char* s = "Dach";
    e.D(s, "Durchmesser der Dachrinne", &g->rinnenDurchmesser);
    e.D(s, "Schnitthoehe", &g->schnitthoehe);
    e.L(s, "Pfettenköpfe sichtbar", &g->pfettenkoepfeSichtbar);
    e.L(s, "Pfettenkopftyp", &g->pfettenkopftyp);
    e.L(s, "Ueber alle Gebaeude", &g->ueberAlleGebaeude);
    int32_t steine;
    if (e.L(s, "mit Firststeinen", &steine)) g->firstAbschluss = g->firstAbschluss2 = steine != 0 ? 3 : 0;
    e.L(s, "transparente Dacheindeckung", &g->transparent);
    e.L(s, "Dach horizontal begrenzen", &g->horizontalBegrenzen);
    const char* k = "Dachkonstruktion";
    e.L(k, "Mit Sparren", &g->mitSparren);
    e.L(k, "Mit Grat-Kehlsparren", &g->mitGratKehlsparren);
    e.L(k, "Mit Fusspfetten", &g->mitFusspfetten);
    e.L(k, "Mit Mittelpfetten", &g->mitMittelpfetten);
    e.L(k, "Mit Firstpfetten", &g->mitFirstpfetten);
    e.L(k, "Mit Kehlbalken", &g->mitKehlbalken);
    e.D(k, "Sparrenbreite", &g->sparrenbreite);
    e.D(k, "Sparrendicke", &g->sparrendicke);
    e.D(k, "Pfettenbreite", &g->pfettenbreite);
    e.D(k, "Pfettendicke", &g->pfettendicke);
    e.D(k, "Fußpfettenbreite", &g->fusspfettenbreite);
    e.D(k, "Fußpfettendicke", &g->fusspfettendicke);
    e.D(k, "Firstbreite", &g->firstbreite);
    e.D(k, "Firstdicke", &g->firstdicke);
    e.D(k, "Gratsparrenbreite", &g->gratsparrenbreite);
    e.D(k, "Gratsparrendicke", &g->gratsparrendicke);
    e.D(k, "Sparrenabstand", &g->sparrenabstand);
    e.D(k, "Abstand Ortgang zum 1. Sparren", &g->abstandOrtgang);
    e.D(k, "Kehlbalkenbreite", &g->kehlbalkenbreite);
    e.D(k, "Kehlbalkendicke", &g->kehlbalkendicke);
    e.D(k, "Hoehe bis UK Mittelpfetten Lage 1", &g->mittelpfetten1);
    e.D(k, "Hoehe bis UK Mittelpfetten Lage 2", &g->mittelpfetten2);
    e.D(k, "Pfettenüberstand", &g->pfettenueberstand);
    e.D(k, "Kehlbohlenbreite", &g->kehlbohlenbreite);
    e.D(k, "Kehlbohlendicke", &g->kehlbohlendicke);
    e.D(k, "Hoehe OK Kehlbalken", &g->hoeheOKKehlbalken);
}

void DachGenerellesInitialisieren(DACH_Generelles* g, int* err) {
    DachGrundwerteVorgeben(g, err);
    if (*err) return;
    DachKonstruktionVorgeben(g, err);
    if (*err) return;
    g->wert112 = g->sparrendicke - 3;
    g->wert104 = 5;
    g->wert120 = 0.25;
    g->pfettenkopftyp = 0;
    *err = 0;
    dinit::Einstellungen e;
    int32_t typ;
    if (e.L("Gesimskasten", "Gesimskastentyp", &typ)) g->gesimskastentyp = typ < 1 ? 0 : typ + 200;
    e.D("Gesimskasten", "Hoehe der Stirnseite", &g->stirnHoehe);
    e.D("Gesimskasten", "Neigung der Stirnseite", &g->stirnNeigung);
    if (e.L("Sparrenkoepfe", "Sparrenkopftyp", &typ) && typ > 0) g->sparrenkopftyp = typ + 200;
    e.D("Sparrenkoepfe", "Laenge der Verjuengung", &g->verjuengungLaenge);
    e.D("Sparrenkoepfe", "Tiefe der Verjuengung", &g->verjuengungTiefe);
    DachTexPropsVorbelegen(g);
    if (g->texProps && g->texPropsAnzahl >= 4) {
        const char* keys[4] = {"TexPropsEindeck", "TexPropsInnen", "TexPropsKasten", "TexPropsHolz"};
        for (int s = 0; s < 4; ++s) e.TexProps("Dach", keys[s], &g->texProps[s]);
    }
}

void DachHolzmasseErgaenzen(DACH_Generelles* g) {
    struct Fix {
        double* wert;
        double ersatz;
    };
    const Fix fixes[] = {{&g->kehlbalkenbreite, 8},   {&g->kehlbalkendicke, 18},  {&g->sparrenabstand, 80},
                         {&g->abstandOrtgang, 10},    {&g->verjuengungLaenge, 40}, {&g->verjuengungTiefe, 5},
                         {&g->stirnHoehe, 12},        {&g->stirnNeigung, 45},      {&g->wert336, 60},
                         {&g->pfettenueberstand, 50}, {&g->hoeheOKKehlbalken, g->mittelpfetten1}};
    for (const Fix& f : fixes)
        if (*f.wert < 0.001) *f.wert = f.ersatz;
}

void DachHolzSchalterLoeschen(DACH_Generelles* g) {
    g->mitSparren = g->mitGratKehlsparren = g->mitFusspfetten = 0;
    g->mitMittelpfetten = g->mitFirstpfetten = g->mitKehlbalken = 0;
}

void DachTraufenInitialisieren(DACH_Struktur* dach, int* err) {
    *err = 0;
    const DACH_Generelles& g = dach->gen;
    double n = dachgeo::Bogen(g.neigung);
    double h = std::fabs(std::cos(n)) < 1e-4 ? g.drempelhoehe
                                             : g.drempelhoehe - std::tan(n) * g.ueberstand - g.eindeckungsdicke;
    for (int32_t i = 0; i < dach->konturAnzahl; ++i) {
        if (dach->kontur[i].knickAnzahl < 1 || !dach->kontur[i].knicke) {
            DachMeldung("Fehler bei der Initialisierung der Dachtraufen", "dinit", 410);
            *err = 1;
            return;
        }
        dach->kontur[i].knicke[0].hoehe = h;
    }
}

namespace dinit {
double O(double u) { return std::fabs(u) < 0.001 ? 0.01 : u; }

// The form sides' defaults, before any standard is read.
void FormVorgaben(DACH_Struktur* d) {
    DACH_Formparameter& f = d->form;
    for (auto& s : f.seite) s[0] = 50, s[1] = 45;
    f.seite[0][2] = f.seite[1][2] = 80;
    f.seite[2][2] = f.seite[3][2] = 280;
    f.wanddicke1 = f.wanddicke2 = 36.5;
    switch (d->art) {
    case kDachFlach: f.seite[0][2] = 230; break;
    case kDachMansardwalm:
    case kDachMansardGiebel:
        f.seite[0][1] = f.seite[2][1] = 60;
        f.seite[1][1] = f.seite[3][1] = 30;
        f.seite[1][2] = 280;
        f.seite[2][2] = 80;
        break;
    case kDachTonne: f.seite[2][1] = 0.5; break;
    case kDachAufschiebung:
        f.seite[0][1] = 30;
        f.seite[2][1] = f.seite[3][1] = 90;
        f.seite[0][2] = 50;
        f.seite[2][2] = f.seite[3][2] = 0;
        break;
    default: break;
    }
    f.ausrichtung = f.gespiegelt = 0;
}

const char* FormSektion(int32_t art) {
    switch (art) {
    case kDachFlach: return "Flachdach";
    case kDachPult: return "Pultdach";
    case kDachSattel: return "Satteldach";
    case kDachWalm: return "Walmdach";
    case kDachKrueppelwalm: return "Krüppelwalmdach";
    case kDachMansardwalm: return "Mansardwalmdach";
    case kDachMansardGiebel: return "Mansarddach mit Giebel";
    case kDachAufschiebung: return "Satteldach mit Aufschiebung";
    case kDachTonne: return "Tonnendach";
    default: return nullptr;
    }
}

void FormLesen(const Einstellungen& e, DACH_Struktur* d) {
    const char* s = FormSektion(d->art);
    if (!s) return;
    DACH_Formparameter& f = d->form;
    e.L(s, "Ausrichtung", &f.ausrichtung);
    e.L(s, "Gespiegelt", &f.gespiegelt);
    const char* texte[4] = {"HLTextUnten", "HLTextRechts", "HLTextOben", "HLTextLinks"};
    for (int k = 0; k < 4; ++k) e.L(s, texte[k], &f.hlText[k]);
    e.D(s, "Wanddicke1", &f.wanddicke1);
    e.D(s, "Wanddicke2", &f.wanddicke2);
    if (d->art == kDachTonne) {
        e.D(s, "Ueberstand1", &f.seite[0][0]);
        double dh;
        if (e.D(s, "Drempelhoehe", &dh)) f.seite[0][2] = f.seite[1][2] = dh;
        double stich;
        if (e.D(s, "Stich Oben", &stich)) f.seite[2][1] = stich > 10 ? 0.5 : stich;
        e.D(s, "Ueberstand3", &f.seite[2][0]);
        e.D(s, "Ueberstand4", &f.seite[3][0]);
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        e.D(s, Nummer("Ueberstand", k).c_str(), &f.seite[k - 1][0]);
        e.D(s, Nummer("Neigung", k).c_str(), &f.seite[k - 1][1]);
        e.D(s, Nummer("Drempelhoehe", k).c_str(), &f.seite[k - 1][2]);
    }
}

bool Knicke(DACH_Konturseite* s, int32_t anzahl) {
    if (s->knickAnzahl < anzahl || !s->knicke) {
        auto* k = new (std::nothrow) DACH_Knick[anzahl]();
        if (!k) return false;
        delete[] s->knicke;
        s->knicke = k;
    }
    s->knickAnzahl = anzahl;
    return true;
}

// One plane on contour side e: overhang, pitch, knee-wall distance, eave height from the knee wall.
bool Traufe(DACH_Struktur* d, int32_t e, double u, double n, double w, int32_t hSeite, double dh) {
    DACH_Konturseite* s = &d->kontur[e];
    if (!Knicke(s, 1)) return false;
    s->ueberstand = O(u);
    s->knicke[0].neigung = n;
    s->knicke[0].abstandKniestock = w;
    s->knicke[0].hoehe = DachTraufhoehe(d, hSeite, dh);
    return true;
}

bool Giebel(DACH_Struktur* d, int32_t e, double u, double w) {
    DACH_Konturseite* s = &d->kontur[e];
    if (!Knicke(s, 1)) return false;
    s->ueberstand = O(u);
    s->knicke[0] = DACH_Knick{};
    s->knicke[0].neigung = 90;
    s->knicke[0].abstandKniestock = w;
    return true;
}

bool Mansard(DACH_Struktur* d, int32_t e, double u, double n1, double w, double dh1, double n2, double dh2) {
    DACH_Konturseite* s = &d->kontur[e];
    if (!Knicke(s, 2)) return false;
    s->ueberstand = O(u);
    s->knicke[0].neigung = n1;
    s->knicke[0].abstandKniestock = w;
    s->knicke[0].hoehe = DachTraufhoehe(d, e, dh1);
    s->knicke[1].neigung = n2;
    s->knicke[1].hoehe = DachKnickhoeheFuerHoehe2(d, e, dh1, dh2);
    return true;
}
}  // namespace dinit

int DachFormTypInitialisieren(DACH_Struktur* d) {
    DACH_Formparameter& f = d->form;
    if (f.initialisiert < 0.9) dinit::FormVorgaben(d);
    int err = 0;
    if (d->konturAnzahl != 4) {
        DachTraufenInitialisieren(d, &err);
        if (err) return 0;
    }
    dinit::Einstellungen e;
    if (e.Offen() && f.initialisiert <= 0.1) dinit::FormLesen(e, d);
    if (d->konturAnzahl < 4 && d->art != kDachFrei) {
        // A three-sided contour under a four-sided form keeps the general eaves set above.
        if (f.initialisiert < 0.1) f.initialisiert = 1;
        return 1;
    }
    auto U = [&](int k) { return f.seite[k - 1][0]; };
    auto N = [&](int k) { return f.seite[k - 1][1]; };
    auto D = [&](int k) { return f.seite[k - 1][2]; };
    const double W1 = f.wanddicke1, W2 = f.wanddicke2;
    bool ok = true;
    switch (d->art) {
    case kDachFlach:
    case kDachPult:
        ok = dinit::Traufe(d, 0, U(1), d->art == kDachFlach ? 0.0001 : N(1), W1, 0, D(1)) &&
             dinit::Giebel(d, 1, U(4), W2) && dinit::Giebel(d, 2, U(2), W1) && dinit::Giebel(d, 3, U(3), W2);
        break;
    case kDachSattel:
        ok = dinit::Traufe(d, 0, U(1), N(1), W1, 0, D(1)) && dinit::Giebel(d, 1, U(4), W2) &&
             dinit::Traufe(d, 2, U(2), N(2), W1, 2, D(2)) && dinit::Giebel(d, 3, U(3), W2);
        break;
    case kDachWalm:
        ok = dinit::Traufe(d, 0, U(1), N(1), W1, 0, D(1)) && dinit::Traufe(d, 1, U(4), N(4), W2, 0, D(1)) &&
             dinit::Traufe(d, 2, U(2), N(2), W1, 0, D(1)) && dinit::Traufe(d, 3, U(3), N(3), W2, 0, D(1));
        break;
    case kDachKrueppelwalm:
        ok = dinit::Traufe(d, 0, U(1), N(1), W1, 0, D(1)) && dinit::Traufe(d, 1, U(4), N(4), W2, 1, D(4)) &&
             dinit::Traufe(d, 2, U(2), N(2), W1, 2, D(2)) && dinit::Traufe(d, 3, U(3), N(3), W2, 3, D(3));
        break;
    case kDachMansardwalm:
        ok = dinit::Mansard(d, 0, U(1), N(1), W1, D(1), N(2), D(2)) &&
             dinit::Mansard(d, 1, U(3), N(3), W2, D(3), N(2), D(4)) &&
             dinit::Mansard(d, 2, U(1), N(1), W1, D(1), N(2), D(2)) &&
             dinit::Mansard(d, 3, U(3), N(3), W2, D(3), N(2), D(4));
        break;
    case kDachMansardGiebel:
    case kDachAufschiebung:
        ok = dinit::Mansard(d, 0, U(1), N(1), W1, D(1), N(2), D(2)) && dinit::Giebel(d, 1, U(4), W2) &&
             dinit::Mansard(d, 2, U(1), N(1), W1, D(1), N(2), D(2)) && dinit::Giebel(d, 3, U(3), W2);
        break;
    case kDachTonne:
        ok = DachTonnendachErzeugen(d) != 0;
        break;
    default:
        DachTraufenInitialisieren(d, &err);
        ok = err == 0;
        break;
    }
    if (!ok) return 0;
    if (f.initialisiert < 0.1) f.initialisiert = 1;
    return 1;
}
