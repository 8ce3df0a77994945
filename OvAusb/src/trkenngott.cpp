// Reading a Kenngott catalogue stair: the catalogue's settings file, the model file (a line of
// the model kind, then one number per line) and the names of the catalogue's 3D parts. The
// model file is outside data: lines are read in pieces of at most 255 bytes, at most 32000
// empty and comment lines are skipped, and no count reads past what the file can still hold.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "OvAusbTreppe.h"
#include "OvResolver.h"
#include "OvUtil.h"
#include "TrKennGott.h"
#include "geo.h"

namespace trkenngott_impl {

const char kKgQuelle[] = "trkenngott";
constexpr int kKgZeile = 256;
constexpr int kKgHoechstensUebersprungen = 32000;

std::string KgText(int32_t id, const char* ersatz) {
    const std::string t = ovausb::LoadStringID(id);
    return t.empty() ? ersatz : t;
}

bool KgAlleZeichenIn(const char* zeile, const char* wort) {
    for (const char* c = wort; *c; ++c)
        if (!std::strchr(zeile, *c)) return false;
    return true;
}

std::string KgGetrimmt(const char* zeile) {
    std::string s = zeile;
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// A name from a record that becomes part of a path: separators, drive colons or ".." would
// reach outside the catalogue's object folder.
bool KgSichererName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name.find_first_of("\\/:") == std::string::npos;
}

// ">Kenngott\<category>\<name>[_<number>].ovo" into `ziel`; true when the file exists below the
// object folder.
bool KgObjekt(int32_t kategorieText, const char* kategorie, const std::string& name, int nummer, char* ziel) {
    ziel[0] = 0;
    if (!KgSichererName(name)) return false;
    std::string teil = KgText(62086, "Kenngott") + "\\" + KgText(kategorieText, kategorie) + "\\" + name;
    if (nummer >= 0) teil += "_" + std::to_string(nummer);
    teil += ".ovo";
    const std::string voll = ">" + teil;
    if (voll.size() >= 260) return false;
    std::memcpy(ziel, voll.c_str(), voll.size() + 1);
    const char* ordner = Treppen32GetKenngottObjektPath();
    if (!ordner || !*ordner) return false;
    const std::string datei = std::string(ordner) + "\\" + teil;
    return GetFileAttributesA(datei.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The file could not be opened: the path under the caption "Datei existiert nicht", or into
// the message log when messages go there.
void KgDateiFehlt(const std::string& pfad) {
    const std::string titel = KgText(62104, "Datei existiert nicht");
    if (OvUtil_GetWriteToLogfile())
        OvUtil_Message(pfad.c_str(), titel.c_str(), nullptr, kKgQuelle, 0);
    else
        MessageBoxA(GetFocus(), pfad.c_str(), titel.c_str(), MB_OK | MB_ICONWARNING);
}

}  // namespace trkenngott_impl

using namespace trkenngott_impl;

int KenngottModellArt(const char* zeile) {
    static const struct {
        const char* wort;
        int art;
    } kArten[] = {{"Spindel-GENF", 2}, {"Spindel-OSLO", 3}, {"Spindel", 1}, {"Wange-Holz", 4}};
    // The keyword itself first: a line naming one form holds every letter of a shorter keyword
    // too, so the letter test alone can pick the wrong form.
    for (const auto& a : kArten)
        if (std::strstr(zeile, a.wort)) return a.art;
    for (const auto& a : kArten)
        if (KgAlleZeichenIn(zeile, a.wort)) return a.art;
    return 0;
}

CTrKennGott::~CTrKennGott() { Schliessen(); }

void CTrKennGott::Schliessen() {
    if (m_datei) std::fclose(m_datei);
    m_datei = nullptr;
}

void CTrKennGott::LeseEinstellungen(const char* pfad) {
    const std::string datei = pfad ? pfad : "";
    const size_t schnitt = datei.find_last_of('\\');
    if (schnitt == std::string::npos) return;
    mini_handle h = mini_open(datei.substr(0, schnitt).c_str(), datei.substr(schnitt + 1).c_str(), 0);
    if (!h) return;
    auto zahl = [&](const char* abschnitt, const char* schluessel, double& feld) {
        double wert = 0;
        if (mini_read_double(h, abschnitt, schluessel, &wert) == 0) feld = wert;
    };
    auto text = [&](const char* abschnitt, const char* schluessel, std::string& feld) {
        char puffer[260] = {};
        int laenge = sizeof puffer - 1;
        if (mini_read_string(h, abschnitt, schluessel, puffer, &laenge) == 0) feld.assign(puffer, strnlen(puffer, 16));
    };
    const char* allg = "Allgemeines";
    zahl(allg, "Kordeldurchmesser", KordelDurchmesser);
    zahl(allg, "Kordel Scale U", KordelScaleU);
    zahl(allg, "Kordel Scale V", KordelScaleV);
    zahl(allg, "Handlaufbreite", HandlaufBreite);
    zahl(allg, "Handlaufdicke", HandlaufDicke);
    zahl(allg, "Handlaufdurchmesser", HandlaufDurchmesser);
    zahl(allg, "Stufen Scale U", StufenScaleU);
    zahl(allg, "Stufen Scale V", StufenScaleV);
    zahl(allg, "Kugeldurchmesser", KugelDurchmesser);
    text("Chopin", "Kugel", KugelName);
    static const char* const kFormen[4] = {"Stahlkordel", "Chopin", "Mozart", "Stuttgart"};
    for (int f = 0; f < 4; ++f) text("Pfosten am Austritt", kFormen[f], AustrittPfosten[f]);
    zahl("Stuttgart", "Pfostendicke", StuttgartPfostenDicke);
    zahl("Stuttgart", "Pfostenbreite", StuttgartPfostenBreite);
    zahl("Stuttgart", "Handlaufdicke", StuttgartHandlaufDicke);
    zahl("Stuttgart", "Handlaufbreite", StuttgartHandlaufBreite);
    zahl("Stuttgart", "Eckholzdicke", EckholzDicke);
    mini_close(&h);
}

bool CTrKennGott::LeseZeile(char* text, int laenge) {
    if (!m_datei || !text || laenge < 1) return false;
    char zeile[kKgZeile];
    if (!std::fgets(zeile, kKgZeile, m_datei)) return false;
    const int n = laenge < kKgZeile ? laenge : kKgZeile;
    std::strncpy(text, zeile, size_t(n));
    text[n - 1] = 0;
    return true;
}

double CTrKennGott::LeseZahl() {
    if (!m_datei) return 0;
    char zeile[kKgZeile];
    std::string s;
    for (;;) {
        if (!std::fgets(zeile, kKgZeile, m_datei)) return 0;
        s = KgGetrimmt(zeile);
        if (!(s.empty() || s[0] == '#') || m_uebersprungen >= kKgHoechstensUebersprungen) break;
        ++m_uebersprungen;
    }
    const size_t blank = s.find_last_of(' ');
    if (blank != std::string::npos) s.resize(blank);
    return std::strtod(s.c_str(), nullptr);
}

// A count read from the file, never more entries than the rest of the file can hold (each
// value takes at least a digit and a line end).
int32_t CTrKennGott::LeseAnzahl(int werteJeEintrag) {
    const double wert = LeseZahl();
    if (!(wert >= 1)) return 0;
    const long rest = m_datei ? m_groesse - std::ftell(m_datei) : 0;
    const double hoechstens = double(rest > 0 ? rest : 0) / (2.0 * werteJeEintrag);
    return int32_t(std::fmin(std::trunc(wert), std::floor(hoechstens)));
}

void CTrKennGott::LeseStufen(double steigung) {
    const int32_t s = LeseAnzahl(4);
    if (s < 1) throw int(KeineStufen);
    Stufendicke = LeseZahl();
    for (int32_t i = 0; i < s; ++i) {
        const double h = std::trunc(LeseZahl()) * steigung;
        const double m0 = std::trunc(LeseZahl());
        if (m0 < 3) {
            char text[600];
            std::snprintf(text, sizeof text, "Zu wenig Polygonpunkte, Fehler beim Lesen (%s) in Zeile: %d",
                          Pfad.c_str(), m_uebersprungen);
            OvUtil_Message(text, nullptr, nullptr, kKgQuelle, 0);
            throw int(ZuWenigEcken);
        }
        const long rest = m_groesse - std::ftell(m_datei);
        const int m = int(std::fmin(m0, double(rest > 6 ? rest / 6 : 3)));
        std::vector<double> x(static_cast<size_t>(m)), y(static_cast<size_t>(m));
        std::vector<int> art(static_cast<size_t>(m));
        for (int j = 0; j < m; ++j) {
            x[size_t(j)] = LeseX(), y[size_t(j)] = LeseZahl(), art[size_t(j)] = int(std::trunc(LeseZahl()));
        }
        double flaeche = 0;
        for (int j = 0; j < m; ++j) {
            const int k = (j + 1) % m;
            flaeche += x[size_t(j)] * y[size_t(k)] - x[size_t(k)] * y[size_t(j)];
        }
        // Clockwise corners are turned round behind the first; each edge keeps its kind.
        const bool umgedreht = flaeche < 0;
        if (umgedreht) {
            std::reverse(x.begin() + 1, x.end());
            std::reverse(y.begin() + 1, y.end());
        }
        auto stufe = std::make_unique<CTreppenStufe>();
        stufe->SetzeAnzahlSlaps(1);
        stufe->SetzeSlapAnzahlPunkte(0, m);
        CTreppenSlap* slap = stufe->HoleSlap(0);
        for (int j = 0; j < m; ++j) {
            stufe->SetzeSlapObenPunkt(0, j, x[size_t(j)], y[size_t(j)], h);
            stufe->SetzeSlapUntenPunkt(0, j, x[size_t(j)], y[size_t(j)], h - Stufendicke);
            slap->SetzeKantenMarke(umgedreht ? m - 1 - j : j, art[size_t(j)]);
        }
        stufe->SetzeSlapRahmen(0, 0, umgedreht ? m - 1 : 1, h);
        Stufen.push_back(std::move(stufe));
    }
}

void CTrKennGott::LesePunkte(std::vector<Punkt>& punkte, bool mitEbene, int ebenenVersatz, double steigung) {
    const int32_t n = LeseAnzahl(mitEbene ? 4 : 3);
    for (int32_t i = 0; i < n; ++i) {
        Punkt p;
        if (mitEbene) p.z = (std::trunc(LeseZahl()) + ebenenVersatz) * steigung;
        p.x = LeseX();
        p.y = LeseZahl();
        p.art = int32_t(std::trunc(LeseZahl()));
        punkte.push_back(p);
    }
}

// The walking path: corners of segment kind 1 between two others become arcs of the tangent
// radius; when an element cannot be made, every segment is a straight.
void CTrKennGott::LeseWeg() {
    const int32_t w = LeseAnzahl(3);
    if (w < 2) return;
    std::vector<CTrStrecke> strecken;
    std::vector<int> arten;
    double x = LeseX(), y = LeseZahl();
    for (int32_t i = 1; i < w; ++i) {
        const int art = int(std::trunc(LeseZahl()));
        const double nx = LeseX(), ny = LeseZahl();
        strecken.emplace_back(x, y, nx, ny);
        arten.push_back(art);
        x = nx, y = ny;
    }
    const int n = int(strecken.size());
    auto bauen = [&](bool mitBogen) {
        auto kurve = std::make_unique<CTreppenKurve>();
        if (!kurve->SetzeAnzahlElemente(n)) return std::unique_ptr<CTreppenKurve>();
        for (int i = 0; i < n; ++i) {
            bool ok = false;
            if (mitBogen && arten[size_t(i)] == 1 && i > 0 && i < n - 1) {
                const double r = HoleTangentenRadius(strecken[size_t(i - 1)], strecken[size_t(i + 1)]);
                if (std::fabs(r) > 1e-6) {
                    if (!kurve->SetzeEckbogenMitRadius(i, r, strecken[size_t(i - 1)], strecken[size_t(i + 1)]))
                        return std::unique_ptr<CTreppenKurve>();
                    continue;
                }
            }
            ok = kurve->SetzeGerade(i, strecken[size_t(i)]);
            if (!ok) return std::unique_ptr<CTreppenKurve>();
        }
        return kurve;
    };
    Lauflinie = bauen(true);
    if (!Lauflinie) Lauflinie = bauen(false);
    if (!Lauflinie) throw int(KeinWeg);
}

void CTrKennGott::LeseModell(const char* pfad) {
    Schliessen();
    Pfad = pfad ? std::string(pfad).substr(0, 255) : std::string();
    m_datei = Pfad.empty() ? nullptr : std::fopen(Pfad.c_str(), "rb");
    if (!m_datei) {
        KgDateiFehlt(Pfad);
        throw int(DateiFehlt);
    }
    std::fseek(m_datei, 0, SEEK_END);
    m_groesse = std::ftell(m_datei);
    std::fseek(m_datei, 0, SEEK_SET);
    m_uebersprungen = 0;
    Stufen.clear(), Bolzen.clear(), Pfosten.clear(), Handlauf.clear(), Grundriss.clear();
    Lauflinie.reset();
    try {
        char zeile[kKgZeile] = {};
        LeseZeile(zeile, kKgZeile);
        ModellArt = KenngottModellArt(zeile);
        const double anzahl = LeseZahl();
        if (!(anzahl >= 1)) throw int(KeineSteigungen);
        AnzahlSteigungen = int32_t(std::fmin(std::trunc(anzahl), 1e6));
        Steigung = Hoehe / AnzahlSteigungen;
        const double steigung = Steigung;
        Auftritt = LeseZahl();
        Stufendicke = LeseZahl();
        ModellWertA = LeseZahl();
        Handlaufhoehe = LeseZahl();
        Hoehenzugabe = LeseZahl();
        ModellWertB = LeseZahl();
        if (ModellArt != 4)
            LeseStufen(steigung);
        else
            LeseZahl();  // the step count, unused by a stringer model
        LesePunkte(Bolzen, true, -1, steigung);
        LesePunkte(Pfosten, true, 0, steigung);
        ModellWertC = int32_t(std::trunc(LeseZahl()));
        LesePunkte(Handlauf, false, 0, steigung);
        const int32_t g = LeseAnzahl(3);
        if (g > 3) {
            for (int32_t i = 0; i < g; ++i) {
                Grundriss.push_back(LeseX());
                Grundriss.push_back(LeseZahl());
                LeseZahl();
            }
            for (int i = 0; i < 3; ++i) KlickX[i] = Grundriss[size_t(2 * i)], KlickY[i] = Grundriss[size_t(2 * i + 1)];
        }
        LeseWeg();
    } catch (...) {
        Schliessen();
        throw;
    }
    Schliessen();
}

bool CTrKennGott::BolzenObjekt(int nummer, char* name) const {
    return KgObjekt(62092, "Bolzen", BolzenName, nummer, name);
}

bool CTrKennGott::SpindelBolzenObjekt(int nummer, char* name) const {
    return KgObjekt(62092, "Bolzen", SpindelBolzenName, nummer, name);
}

bool CTrKennGott::PfostenObjekt(int nummer, char* name, bool austritt) const {
    const int form = GelaenderForm >= 0 && GelaenderForm < 4 ? GelaenderForm : 0;
    return KgObjekt(62091, "Pfosten", austritt ? AustrittPfosten[form] : PfostenName, nummer, name);
}

bool CTrKennGott::StabObjekt(int nummer, char* name) const {
    return KgObjekt(62090, "Staebe", StaebeName, nummer, name);
}

bool CTrKennGott::HandlaufEndeObjekt(char* name) const { return KgObjekt(62089, "Handlauf", KugelName, -1, name); }

void CTrKennGott::Leeren() {
    Schliessen();
    Stufen.clear(), Bolzen.clear(), Pfosten.clear(), Handlauf.clear(), Grundriss.clear();
    GrundrissStrecken.clear();
    Lauflinie.reset();
    Gelaenderlinie.reset();
}

void CTrKennGott::Grundwerte() {
    ModellArt = 0, Hoehe = 0, AnzahlSteigungen = 0, Steigung = 17.5, Auftritt = 29, Handlaufhoehe = 90;
    m_uebersprungen = 0;
    KordelScaleU = KordelScaleV = 1, KordelDurchmesser = 3.5, HandlaufDurchmesser = 3.5;
    StufenScaleU = StufenScaleV = 1, KugelDurchmesser = 6;
    StuttgartPfostenBreite = 6, StuttgartPfostenDicke = 9, StuttgartHandlaufBreite = 4, StuttgartHandlaufDicke = 9;
    EckholzDicke = 5, HandlaufBreite = 4, HandlaufDicke = 8;
    Stufendicke = 0, ModellWertA = ModellWertB = Hoehenzugabe = 0, ModellWertC = 0;
    SpindelBolzenName = "TRA_SP140";
    BolzenName.clear(), StaebeName.clear(), PfostenName.clear(), KugelName.clear();
    for (std::string& n : AustrittPfosten) n.clear();
    KlickX[0] = KlickY[0] = KlickX[1] = KlickX[2] = KlickY[2] = 0;
    KlickY[1] = 100;
    Gespiegelt = true;
    Pfad.clear();
}

namespace trkenngott_impl {

// Corner j of a step's slap in the stair's plan.
void KgEcke(const CTreppenSlap& s, int j, double* aus) {
    double q[3];
    geo_transform_point(s.HoleObenPunkt(j), &s.HoleRahmen(), q);
    aus[0] = q[0], aus[1] = q[1];
}

const CTreppenSlap& KgSlap(const std::vector<std::unique_ptr<CTreppenStufe>>& stufen, int i) {
    if (i < 0 || size_t(i) >= stufen.size() || !stufen[size_t(i)]) throw int(6);
    const CTreppenSlap* s = stufen[size_t(i)]->HoleSlap(0);
    if (!s || s->HoleAnzahlPunkte() < 2) throw int(6);
    return *s;
}

// The crossing of two plan segments, on both within `tol`.
bool KgKreuzung(const double* a1, const double* a2, const double* b1, const double* b2, double tol, double* x) {
    const double rx = a2[0] - a1[0], ry = a2[1] - a1[1], sx = b2[0] - b1[0], sy = b2[1] - b1[1];
    const double n = rx * sy - ry * sx;
    const double la = std::hypot(rx, ry), lb = std::hypot(sx, sy);
    if (la < 1e-12 || lb < 1e-12 || std::fabs(n) < 1e-12 * la * lb) return false;
    const double t = ((b1[0] - a1[0]) * sy - (b1[1] - a1[1]) * sx) / n;
    const double u = ((b1[0] - a1[0]) * ry - (b1[1] - a1[1]) * rx) / n;
    if (t < -tol / la || t > 1 + tol / la || u < -tol / lb || u > 1 + tol / lb) return false;
    x[0] = a1[0] + t * rx, x[1] = a1[1] + t * ry;
    return true;
}

bool KgNahe(const double* a, const double* b, double d) { return std::hypot(a[0] - b[0], a[1] - b[1]) <= d; }

}  // namespace trkenngott_impl

int CTrKennGott::HoleStufenKante(int i, int k, double* p1, double* p2) const {
    const CTreppenSlap& s = KgSlap(Stufen, i);
    const int m = s.HoleAnzahlPunkte();
    if (k < 0 || k >= m) throw int(6);
    KgEcke(s, k, p1);
    KgEcke(s, (k + 1) % m, p2);
    return s.HoleKantenMarke(k);
}

bool CTrKennGott::HoleVorderkante(int i, double* p1, double* p2) const {
    const CTreppenSlap& s = KgSlap(Stufen, i);
    const int m = s.HoleAnzahlPunkte();
    if (s.HoleKantenMarke(0) < 0) {
        for (int k = 0; k < m; ++k)
            if (s.HoleKantenMarke(k) == 2) {
                HoleStufenKante(i, k, p1, p2);
                return true;
            }
        return false;
    }
    KgEcke(s, 0, p1);
    KgEcke(s, Gespiegelt ? m - 1 : 1, p2);
    return true;
}

void CTrKennGott::BaueGrundrissStrecken() {
    std::vector<CTrStrecke> neu;
    const int n = int(Stufen.size());
    for (int i = 0; i < n; ++i) {
        const int m = KgSlap(Stufen, i).HoleAnzahlPunkte();
        double f1[2], f2[2], v1[2], v2[2];
        const bool letzte = i == n - 1;
        const bool naechste = !letzte && HoleVorderkante(i + 1, f1, f2);
        const bool eigene = !letzte && HoleVorderkante(i, v1, v2);
        for (int k = 0; k < m; ++k) {
            double a[2], b[2];
            const int marke = HoleStufenKante(i, k, a, b);
            CTrStrecke s(a[0], a[1], b[0], b[1]);
            if (!letzte) {
                if (marke == 2) continue;
                double x[2];
                if (marke == 1) {
                    s.Markierung = 1;
                } else if (marke == 0 && naechste && eigene && KgKreuzung(a, b, f1, f2, 1e-6, x)) {
                    // The end at this step's own front edge moves to where the next step begins.
                    if (KgNahe(a, v1, 0.01) || KgNahe(a, v2, 0.01)) s.X1 = x[0], s.Y1 = x[1];
                    if (KgNahe(b, v1, 0.01) || KgNahe(b, v2, 0.01)) s.X2 = x[0], s.Y2 = x[1];
                }
            }
            neu.push_back(s);
        }
    }
    GrundrissStrecken = std::move(neu);
}

bool CTrKennGott::BerechneKlickpunkte() {
    bool kante = false;
    for (int i = 0; i < int(Stufen.size()) && !kante; ++i) {
        double p1[2], p2[2];
        kante = HoleVorderkante(i, p1, p2) && std::hypot(p2[0] - p1[0], p2[1] - p1[1]) >= 1e-6;
    }
    if (!kante) return false;
    double a = 1e300, b = -1e300, d = 1e300, c = -1e300;
    auto dazu = [&](double x, double y) { a = std::fmin(a, x), b = std::fmax(b, x), d = std::fmin(d, y), c = std::fmax(c, y); };
    for (size_t i = 0; i + 1 < Grundriss.size(); i += 2) dazu(Grundriss[i], Grundriss[i + 1]);
    for (const CTrStrecke& s : GrundrissStrecken) dazu(s.X1, s.Y1);
    if (ModellArt == 1) b -= a, a = 0, c -= d, d = 0;
    if (!Gespiegelt) std::swap(a, b);
    KlickX[0] = b, KlickY[0] = d;
    KlickX[1] = b, KlickY[1] = c;
    KlickX[2] = a, KlickY[2] = c;
    return true;
}
